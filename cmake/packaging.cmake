# Installation of the two commands and their manual pages, and the Debian
# package that carries them (`cpack -G DEB` in the build directory).

install(TARGETS dazudezuviv lqm RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES
  ${PROJECT_SOURCE_DIR}/man/dazudezuviv.1
  ${PROJECT_SOURCE_DIR}/man/lqm.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(DAZU_PACKAGE_MAINTAINER "dazudezuviv maintainers <dazudezuviv-maintainers@example.org>"
  CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dazudezuviv)
set(CPACK_PACKAGE_VENDOR "dazudezuviv maintainers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${DAZU_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "loads and displays the state queues of a channel security exit")
set(CPACK_PACKAGE_DESCRIPTION
  "dazudezuviv writes the settings of server-connection channels from a parameter file
into the channels' state queues, and shows what a channel's state queue holds.
The package also carries lqm, the local queue manager that dazudezuviv runs on,
with its administration command.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DAZU_PACKAGE_MAINTAINER}")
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
    "libc6 (>= 2.34), libgcc-s1 (>= 3.0), libsqlite3-0 (>= 3.20.0), libstdc++6 (>= 11)")
endif()

include(CPack)
