# Installing the game and packaging it.
#
#   cmake --install <build> --prefix <dir>    <dir>/bin/zembra, its data in <dir>/share/zembra (the
#                                              packaged data folder the game looks for beside bin/),
#                                              the menu entry, the icons and the AppStream metadata
#   cd <build> && cpack -G DEB                 zembra_<version>_<arch>.deb for Debian 12
include(GNUInstallDirs)

# Where software centres fetch the screenshots the AppStream metadata names: the four pictures of
# docs/, which are installed beside the data as well (share/zembra/screenshots).
set(ZEMBRA_HOMEPAGE_URL "https://zembra.example" CACHE STRING "the game's home page")
set(ZEMBRA_SCREENSHOT_BASE_URL "${ZEMBRA_HOMEPAGE_URL}/screenshots" CACHE STRING
  "the address the screenshots of docs/ are published under (no slash at the end)")
set(ZEMBRA_RELEASE_DATE "2026-12-24") # the day PROJECT_VERSION was released
# the menu entry, the icon and the metadata are named by the application's identifier
set(ZEMBRA_DESKTOP_ID "${ZEMBRA_APP_ID}")
if(NOT ZEMBRA_DESKTOP_ID MATCHES "^[A-Za-z][A-Za-z0-9_-]*(\\.[A-Za-z0-9_-]+)+$")
  message(FATAL_ERROR "ZEMBRA_APP_ID \"${ZEMBRA_APP_ID}\" is no reverse-domain name (like org.example.zembra): "
    "the menu entry and the AppStream metadata are named by it")
endif()

# ---- the game and its data -----------------------------------------------------------------
install(TARGETS zembra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${ZEMBRA_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zembra)

# ---- the icon, drawn by the art tool at every size of the hicolor theme, and as SVG -------------
set(ZEMBRA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(_icon_stamp ${CMAKE_BINARY_DIR}/icons.stamp)
add_custom_command(OUTPUT ${_icon_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZEMBRA_ICON_DIR}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:makeArt> appicon ${ZEMBRA_ICON_DIR} ${ZEMBRA_DESKTOP_ID}
  COMMAND ${CMAKE_COMMAND} -E touch ${_icon_stamp}
  DEPENDS makeArt
  COMMENT "Drawing the game's icon"
  VERBATIM)
add_custom_target(zembra_icon ALL DEPENDS ${_icon_stamp})
install(DIRECTORY ${ZEMBRA_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# ---- AppStream metadata and the screenshots it shows ------------------------------------------
configure_file(${PROJECT_SOURCE_DIR}/dist/zembra.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/dist/${ZEMBRA_DESKTOP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${ZEMBRA_DESKTOP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/docs/screenshot.png ${PROJECT_SOURCE_DIR}/docs/store.png
  ${PROJECT_SOURCE_DIR}/docs/walkout.png ${PROJECT_SOURCE_DIR}/docs/squad.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/zembra/screenshots)

# ---- the menu entry ----------------------------------------------------------------------------
# Its Exec line names the installed game by its full path, which is only known when installing
# (cmake --install --prefix, or cpack's /usr): written then from the template.
set(ZEMBRA_INSTALLED_EXEC "%ZEMBRA_INSTALLED_EXEC%")
configure_file(${PROJECT_SOURCE_DIR}/dist/zembra.desktop.in ${CMAKE_BINARY_DIR}/dist/zembra.desktop.in @ONLY)
install(CODE "
  set(_bindir \"${CMAKE_INSTALL_BINDIR}\")
  if(NOT IS_ABSOLUTE \"\${_bindir}\")
    set(_bindir \"\${CMAKE_INSTALL_PREFIX}/\${_bindir}\")
  endif()
  file(READ \"${CMAKE_BINARY_DIR}/dist/zembra.desktop.in\" _entry)
  string(REPLACE \"%ZEMBRA_INSTALLED_EXEC%\" \"\${_bindir}/zembra\" _entry \"\${_entry}\")
  string(RANDOM LENGTH 12 _run)   # installs may run side by side (a test, cpack)
  set(_staged \"${CMAKE_BINARY_DIR}/dist/install-\${_run}/${ZEMBRA_DESKTOP_ID}.desktop\")
  file(WRITE \"\${_staged}\" \"\${_entry}\")
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE
       FILES \"\${_staged}\")
  get_filename_component(_stagedDir \"\${_staged}\" DIRECTORY)
  file(REMOVE_RECURSE \"\${_stagedDir}\")
")

# ---- the Debian package ------------------------------------------------------------------------
set(CPACK_PACKAGE_NAME zembra)
set(CPACK_PACKAGE_VENDOR "Zembra Games")
set(CPACK_PACKAGE_CONTACT "Zembra Games <games@zembra.example>" CACHE STRING "the package's maintainer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "football card game: open packs, build squads, play matches")
set(CPACK_PACKAGE_DESCRIPTION "Zembra is a single-player football-card game. Open card packs drawn by fixed,
published odds from a catalogue of football players, keep a club collection, build eleven-player
squads with a rating and a chemistry score, solve squad-building challenges and play simulated
matches told as running commentary.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZEMBRA_HOMEPAGE_URL}")
# the libraries the game links are found by dpkg-shlibdeps (dpkg-dev); what Qt loads at run time it
# cannot see: the QML modules the screens import, the media backend, the platform plugins, the font
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-window, qml6-module-qtquick-layouts, qml6-module-qtquick-shapes, qml6-module-qtquick-particles, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-dejavu-core")
# the X11 platform plugin comes with libqt6gui6; a Wayland session runs the game natively with this
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_GENERATOR DEB)
include(CPack)
