# The Debian package, made by `cpack -G DEB` from the install rules (scripts/package).
set(CPACK_PACKAGE_NAME lumivane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${LUMIVANE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sun clock showing day and night on a world map")
set(CPACK_PACKAGE_DESCRIPTION
    "Lumivane shows a world map with the night half of the Earth darkened and the
observer's place marked, turned so that the meridian under the sun stays in the
middle while the land moves beneath it. A status bar gives the date, time, zone
and the day's sunrise and sunset, or polar day or night; a panel of red
seven-segment figures can show Universal, sidereal and apparent solar time, the
equation of time, sunrise and sunset. Time can run fast.
.
From the command line it prints the sun's position and the times of sunrise and
sunset for any place and moment, and draws the map as a PNG picture.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# fontconfig finds the system font by name at run time, so no library link shows this need.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_PACKAGE_INSTALL_DIRECTORY lumivane)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
