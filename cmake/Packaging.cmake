# The Debian package of the suite: `cpack -G DEB` in a build folder makes corvella_VERSION_ARCH.deb
# with the layout of `cmake --install` under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvella)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "VFR flight planning on an 80 x 25 text terminal")
set(CPACK_PACKAGE_DESCRIPTION "Text-mode programs for planning flights under visual flight
rules in a light aeroplane: corvella plans a route of up to 20 waypoints with
courses, times, fuel and winds aloft; wptedit edits the user's waypoint file;
blankform prints blank flight plan forms; readview and helpview show the
documents; corvella-print turns the printer output into PDF; corvella-navdata
builds the navigation data files;
corvella-winds prints a winds-aloft forecast decoded.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The package is made from the sources, not by Debian: its version has a revision of its own.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CORVELLA_PACKAGE_MAINTAINER "Corvella local build <maintainer@corvella.invalid>" CACHE STRING
  "Maintainer of the Debian package: the name and mail address of whoever distributes it")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CORVELLA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The font is a file the programs look for, not a library: dpkg-shlibdeps cannot find it.
# Without dpkg-shlibdeps the shared libraries the programs link are named by hand.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client")
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libncursesw6, libtinfo6, libc6, libstdc++6, \
libgcc-s1, libcairo2, libfontconfig1, libzip4, zlib1g")
endif()

# /usr/share/doc/corvella and the compressed manual pages, added to the staged files.
set(corvella_package_version ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
# The date of the build, or of SOURCE_DATE_EPOCH when it is set.
string(TIMESTAMP CORVELLA_RELEASE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in
  ${CMAKE_BINARY_DIR}/debian/changelog.Debian @ONLY)
set(CPACK_CORVELLA_COPYRIGHT ${CMAKE_CURRENT_LIST_DIR}/debian/copyright)
set(CPACK_CORVELLA_CHANGELOG ${CMAKE_BINARY_DIR}/debian/changelog.Debian)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianStaging.cmake)

include(CPack)

if(BUILD_TESTING)
  add_subdirectory(cmake/tests)
endif()
