# What an installation carries (the commands, lqm's interface library, the
# manual pages, bash completions, the documentation) and the Debian package
# that carries the same (`cpack -G DEB` in the build directory).

# The package's contact. Debian's tools take the packager from DEBFULLNAME and
# DEBEMAIL; without them the identity that commits to this tree is used, and
# without that the user at this host.
function(dazu_default_maintainer out)
  if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
    set(${out} "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>" PARENT_SCOPE)
    return()
  endif()
  find_package(Git QUIET)
  if(GIT_FOUND)
    foreach(key name email)
      execute_process(COMMAND ${GIT_EXECUTABLE} config user.${key}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE ${key} OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endforeach()
    if(name AND email)
      set(${out} "${name} <${email}>" PARENT_SCOPE)
      return()
    endif()
  endif()
  # As Debian's tools do last: the user at this host.
  execute_process(COMMAND id -un OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
  cmake_host_system_information(RESULT host QUERY FQDN)
  set(${out} "${user} <${user}@${host}>" PARENT_SCOPE)
endfunction()

# The home page: the https address the tree was cloned from, if any.
function(dazu_default_homepage out)
  set(${out} "" PARENT_SCOPE)
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} remote get-url origin
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE url OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(url MATCHES "^https://")
      string(REGEX REPLACE "\\.git$" "" url "${url}")
      set(${out} "${url}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

if(NOT DEFINED DAZU_PACKAGE_MAINTAINER)
  dazu_default_maintainer(maintainer)
  set(DAZU_PACKAGE_MAINTAINER "${maintainer}"
    CACHE STRING "Maintainer of the Debian package: Name <address>")
endif()
if(NOT DEFINED DAZU_PACKAGE_HOMEPAGE)
  dazu_default_homepage(homepage)
  set(DAZU_PACKAGE_HOMEPAGE "${homepage}"
    CACHE STRING "Homepage of the Debian package (empty: no Homepage field)")
endif()

# Everything installed; a build of this target is enough for an install.
add_custom_target(dazu_package_contents ALL)

set(dazu_programs dazudezuviv lqm keldrin)
install(TARGETS ${dazu_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program finds lqm's interface library in a directory of its own, so
# nothing else on the system links it by accident (it has no SONAME). lqm's
# SQLite lives beside it, where the interface library and the lqm command
# find it through their run paths.
set(dazu_private_libdir ${CMAKE_INSTALL_LIBDIR}/dazudezuviv)
install(TARGETS lqm_mqi lqm_sqlite LIBRARY DESTINATION ${dazu_private_libdir})
file(RELATIVE_PATH dazu_bin_to_private ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_PREFIX}/${dazu_private_libdir})
set_target_properties(lqm PROPERTIES INSTALL_RPATH "$ORIGIN/${dazu_bin_to_private}")
set_target_properties(lqm_mqi PROPERTIES INSTALL_RPATH "$ORIGIN")
set(dazu_binaries ${dazu_programs} lqm_mqi lqm_sqlite)
add_dependencies(dazu_package_contents ${dazu_binaries})

# Stripping with --strip leaves the compiler's notes behind; remove them too,
# as Debian's own packaging does.
foreach(binary IN LISTS dazu_binaries)
  get_target_property(type ${binary} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(dir ${CMAKE_INSTALL_BINDIR})
  else()
    set(dir ${dazu_private_libdir})
  endif()
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(
        COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${dir}/$<TARGET_FILE_NAME:${binary}>\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()

# Manual pages and the changelog are installed compressed, as man and Debian
# expect; -n keeps the name and time out, so a rebuild gives the same bytes.
set(dazu_compressed ${PROJECT_BINARY_DIR}/compressed)
function(dazu_compress source name)
  add_custom_command(OUTPUT ${dazu_compressed}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dazu_compressed}
    COMMAND gzip -9nc ${source} > ${dazu_compressed}/${name}.gz
    DEPENDS ${source}
    VERBATIM)
  target_sources(dazu_package_contents PRIVATE ${dazu_compressed}/${name}.gz)
endfunction()

foreach(command ${dazu_programs})
  # A page names the version of the build it comes with.
  configure_file(${PROJECT_SOURCE_DIR}/man/${command}.1 ${PROJECT_BINARY_DIR}/man/${command}.1 @ONLY)
  dazu_compress(${PROJECT_BINARY_DIR}/man/${command}.1 ${command}.1)
  install(FILES ${dazu_compressed}/${command}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  if(EXISTS ${PROJECT_SOURCE_DIR}/packaging/completions/${command})
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/completions/${command}
      DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
  endif()
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/changelog @ONLY)
dazu_compress(${PROJECT_BINARY_DIR}/changelog changelog)
# The user's guide; the developer's README stays in the source tree.
install(FILES
  ${PROJECT_SOURCE_DIR}/packaging/README.md
  ${PROJECT_SOURCE_DIR}/packaging/copyright
  ${dazu_compressed}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES
  ${PROJECT_SOURCE_DIR}/examples/channels.txt
  ${PROJECT_SOURCE_DIR}/examples/new-channels.txt
  DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
  RENAME dazudezuviv)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dazudezuviv)
set(CPACK_PACKAGE_VENDOR "the dazudezuviv authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${DAZU_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "loads and displays the state queues of a channel security exit")
# One line per line of the control file: Debian keeps them within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
  "dazudezuviv writes the settings of server-connection channels from a
parameter file into the channels' state queues, and shows what a channel's
state queue holds. It reaches the queue manager through the procedural
interface, loaded at run time.
The package also carries lqm, the local queue manager that dazudezuviv runs
on by default, with its administration command, and keldrin, the companion
command that checks parameter files before a load, shows the state of every
channel and exports what is loaded as a parameter file.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DAZU_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${DAZU_PACKAGE_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION admin)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

# dpkg-shlibdeps (from dpkg-dev) derives Depends from the libraries the
# executables really link, sanitizer runtimes included. A machine without it
# gets the list of a plain build on Debian 12, written out.
find_program(DAZU_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DAZU_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libgcc-s1 (>= 3.0), libstdc++6 (>= 11)")
endif()

include(CPack)
