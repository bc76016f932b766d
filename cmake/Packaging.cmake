# The Debian package of the suite: `cpack -G DEB` in a build folder makes corvella_VERSION_ARCH.deb
# with the layout of `cmake --install` under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvella)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "VFR flight planning on an 80 x 25 text terminal")
set(CPACK_PACKAGE_DESCRIPTION
  "Text-mode programs for planning flights under visual flight rules in a light aeroplane:\n"
  "corvella plans a route of up to 20 waypoints with courses, times, fuel and winds aloft;\n"
  "wptedit edits the user's waypoint file; blankform prints blank flight plan forms;\n"
  "readview and helpview show the documents; corvella-print turns the printer output into\n"
  "PDF; corvella-navdata builds the navigation data files.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Corvella developers <corvella@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The terminal library and the font are what the programs need beyond the shared libraries that
# dpkg-shlibdeps finds in them; without dpkg-shlibdeps those are named by hand.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libncursesw6, fonts-dejavu-core")
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS
    ", libc6, libstdc++6, libgcc-s1, libcairo2, libfontconfig1")
endif()

include(CPack)
