# What `cmake --install` puts where, and the Debian package made of it (`cpack -G DEB`).
set(MARLO_APP_ID io.github.marlo.Marlo)

install(TARGETS marlo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The staged folder is exactly the assets the game reads, generated ones included.
install(DIRECTORY ${MARLO_GEN_ASSETS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/marlo)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${MARLO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The window shows the same picture: it is one of the game's assets.
install(FILES ${CMAKE_SOURCE_DIR}/assets/Sprite/UI/app_icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${MARLO_APP_ID}.svg)
configure_file(${CMAKE_CURRENT_LIST_DIR}/${MARLO_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/${MARLO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${MARLO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# Debian's machine-readable copyright file carries the licence text, each line indented.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE MARLO_LICENSE_TEXT)
string(STRIP "${MARLO_LICENSE_TEXT}" MARLO_LICENSE_TEXT)
string(REPLACE "\n\n" "\n.\n" MARLO_LICENSE_TEXT "${MARLO_LICENSE_TEXT}")
string(REPLACE "\n" "\n " MARLO_LICENSE_TEXT "${MARLO_LICENSE_TEXT}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${CMAKE_BINARY_DIR}/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME marlo)
set(CPACK_PACKAGE_VENDOR "The Marlo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Virtual pet: keep a little sea creature in a tank")
set(CPACK_PACKAGE_INSTALL_DIRECTORY marlo)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Marlo developers <marlo@marlo.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://marlo.example)
# The libraries come from what the executable links (dpkg-shlibdeps); the font is looked up by
# fontconfig at run time, so it is named here: one that covers Japanese.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# These are loaded at run time, so the library scan does not see them; the versions are the first
# with every function the game looks up.
set(marlo_loaded_libraries
    "libcurl4, libsdl2-image-2.0-0 (>= 2.6.0), libsdl2-ttf-2.0-0 (>= 2.20.0), libsdl2-mixer-2.0-0 (>= 2.6.0), libfontconfig1 (>= 2.12.6)")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${marlo_loaded_libraries}, fonts-noto-cjk | fonts-motoya-l-maruberi")
# The reminders reach the desktop through notify-send; the game runs without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libnotify-bin")
include(CPack)
