# Fails when a source file includes a header of a floor above its own.
#   cmake -DSOURCE_DIR=<repo> -P cmake/check_floors.cmake
# An include names a folder ("mq/state_queue.h") or none (a file beside the
# includer). This table says, for each folder of product code, which folders
# its includes may name: its own and the floors below it. The program's floors
# are mqi/ < src/base < src/state < src/mq < src/load, src/display < src/app;
# keldrin stands beside src/app; lqm knows nothing of src/, and src/ nothing
# of lqm. Within lqm, the core (lqm/src) is below its interface library
# (lqm/src/mqi) and its command (lqm/src/command), which stand beside each
# other; each of the three reads its own headers by their bare names and the
# core's through its include root, never a folder's above or beside it.
# A file belongs to the most specific folder of the table that holds it.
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
  "lqm/src:lqm mqi"
  "lqm/src/mqi:lqm mqi"
  "lqm/src/command:lqm mqi"
)
# Where the headers that an include's first folder names live. An include
# counts as that folder's only when the header is there: lqm/src/mqi's
# headers, say, reached as "mqi/..." through lqm's include root, are not the
# platform's.
set(roots
  "mqi:mqi/include"
  "lqm:lqm/include"
  "support:lqm/tests tests"
  "base:src"
  "state:src"
  "mq:src"
  "load:src"
  "display:src"
  "app:src"
)

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<repo> -P check_floors.cmake")
endif()

set(folders "")
foreach(entry IN LISTS floors)
  string(REGEX REPLACE ":.*$" "" folder "${entry}")
  list(APPEND folders "${folder}")
endforeach()

# Whether `header` (a prefix and the rest) lies in one of its prefix's roots.
function(header_found header prefix result)
  set(found FALSE)
  foreach(entry IN LISTS roots)
    string(REPLACE ":" ";" parts "${entry}")
    list(GET parts 0 name)
    if(NOT name STREQUAL prefix)
      continue()
    endif()
    list(GET parts 1 dirs)
    string(REPLACE " " ";" dirs "${dirs}")
    foreach(dir IN LISTS dirs)
      if(EXISTS "${SOURCE_DIR}/${dir}/${header}")
        set(found TRUE)
      endif()
    endforeach()
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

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
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
    set(nested FALSE)
    foreach(other IN LISTS folders)
      if(NOT other STREQUAL folder AND other MATCHES "^${folder}/" AND name MATCHES "^${other}/")
        set(nested TRUE)
      endif()
    endforeach()
    if(nested)
      continue()
    endif()
    math(EXPR files_read "${files_read} + 1")
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
      if(NOT header MATCHES "/")
        continue()
      endif()
      string(REGEX REPLACE "/.*$" "" prefix "${header}")
      if(NOT prefix IN_LIST allowed)
        string(APPEND climbs "  ${name}: \"${header}\" is not a floor below ${folder}\n")
        continue()
      endif()
      header_found("${header}" "${prefix}" found)
      if(NOT found)
        string(APPEND climbs "  ${name}: \"${header}\" is no header of ${prefix}/\n")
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
