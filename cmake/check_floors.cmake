# Fails when a source file includes a header of a floor above its own.
#   cmake -DSOURCE_DIR=<repo> -P cmake/check_floors.cmake
# An include names a folder ("mq/state_queue.h") or none (a file beside the
# includer). This table says, for each folder of product code, which folders
# its includes may name: its own and the floors below it. The program's floors
# are mqi/ < src/base < src/state < src/mq < src/load, src/display < src/app;
# keldrin stands beside src/app; lqm knows nothing of src/, and src/ nothing
# of lqm.
set(floors
  "mqi:mqi"
  "src/base:base"
  "src/state:state base"
  "src/mq:mq state base mqi"
  "src/load:load mq state base mqi"
  "src/display:display mq state base mqi"
  "src/app:app load display mq state base mqi"
  "keldrin:load mq state base mqi"
  "lqm:lqm mqi support"
)

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<repo> -P check_floors.cmake")
endif()

set(climbs "")
set(files_read 0)
foreach(entry IN LISTS floors)
  string(REPLACE ":" ";" parts "${entry}")
  list(GET parts 0 folder)
  list(GET parts 1 allowed)
  string(REPLACE " " ";" allowed "${allowed}")
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cc"
       "${SOURCE_DIR}/${folder}/*.c")
  foreach(source IN LISTS sources)
    math(EXPR files_read "${files_read} + 1")
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
      if(NOT header MATCHES "/")
        continue()
      endif()
      string(REGEX REPLACE "/.*$" "" prefix "${header}")
      if(NOT prefix IN_LIST allowed)
        file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
        string(APPEND climbs "  ${name}: \"${header}\" is not a floor below ${folder}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(files_read EQUAL 0)
  message(FATAL_ERROR "no source files found below ${SOURCE_DIR}")
endif()
if(climbs)
  message(FATAL_ERROR "Includes that climb a floor:\n${climbs}")
endif()
message(STATUS "${files_read} files, no include climbs a floor")
