# Installing the game and packaging it.
#
#   cmake --install <build> --prefix <dir>    <dir>/games/zembra (where Debian keeps games) and the
#                                              command <dir>/bin/zembra, a link to it; the data in
#                                              <dir>/share/zembra (the packaged data folder the game
#                                              looks for beside its folder), the menu entry, the icons,
#                                              the AppStream metadata, the manual page and the
#                                              copyright and changelog in share/doc/zembra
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
# The program goes where Debian keeps games; the command folder gets a relative link to it, so
# `zembra` starts it wherever <prefix>/bin is on the PATH (Debian's PATH has /usr/games, a user's
# ~/.local/bin mostly not ~/.local/games). Setting the games folder to the command folder installs
# the program there, without a link.
set(ZEMBRA_INSTALL_GAMESDIR "games" CACHE STRING "where the program is installed, under the prefix")
install(TARGETS zembra RUNTIME DESTINATION ${ZEMBRA_INSTALL_GAMESDIR})
if(NOT ZEMBRA_INSTALL_GAMESDIR STREQUAL CMAKE_INSTALL_BINDIR)
  if(IS_ABSOLUTE "${ZEMBRA_INSTALL_GAMESDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}")
    message(FATAL_ERROR "ZEMBRA_INSTALL_GAMESDIR and CMAKE_INSTALL_BINDIR are folders under the prefix")
  endif()
  file(RELATIVE_PATH _to_game /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${ZEMBRA_INSTALL_GAMESDIR}/zembra)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/dist/command)
  file(CREATE_LINK ${_to_game} ${CMAKE_BINARY_DIR}/dist/command/zembra SYMBOLIC)
  install(FILES ${CMAKE_BINARY_DIR}/dist/command/zembra DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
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

# ---- the manual page (zembra(6), gzipped as Debian wants) and the package's papers -------------
configure_file(${PROJECT_SOURCE_DIR}/dist/zembra.6 ${CMAKE_BINARY_DIR}/dist/man/zembra.6 @ONLY)
set(_manpage ${CMAKE_BINARY_DIR}/dist/man/zembra.6.gz)
add_custom_command(OUTPUT ${_manpage}
  COMMAND gzip -9nfk ${CMAKE_BINARY_DIR}/dist/man/zembra.6
  DEPENDS ${CMAKE_BINARY_DIR}/dist/man/zembra.6
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_target(zembra_manpage ALL DEPENDS ${_manpage})
install(FILES ${_manpage} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# the changelog's newest entry is this version
file(STRINGS ${PROJECT_SOURCE_DIR}/dist/changelog _newest LIMIT_COUNT 1)
if(NOT _newest MATCHES "^zembra \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "dist/changelog starts with \"${_newest}\": give version ${PROJECT_VERSION} its entry first")
endif()
set(_changelog ${CMAKE_BINARY_DIR}/dist/doc/changelog.gz)
add_custom_command(OUTPUT ${_changelog}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/dist/changelog ${CMAKE_BINARY_DIR}/dist/doc/changelog
  COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/dist/doc/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/dist/changelog
  COMMENT "Compressing the changelog"
  VERBATIM)
add_custom_target(zembra_changelog ALL DEPENDS ${_changelog})
install(FILES ${PROJECT_SOURCE_DIR}/dist/copyright ${_changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zembra)

# ---- the menu entry ----------------------------------------------------------------------------
# Its Exec line names the installed game by its full path, which is only known when installing
# (cmake --install --prefix, or cpack's /usr): written then from the template.
set(ZEMBRA_INSTALLED_EXEC "%ZEMBRA_INSTALLED_EXEC%")
configure_file(${PROJECT_SOURCE_DIR}/dist/zembra.desktop.in ${CMAKE_BINARY_DIR}/dist/zembra.desktop.in @ONLY)
install(CODE "
  set(_bindir \"${ZEMBRA_INSTALL_GAMESDIR}\")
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
# (Debian shows the description in lines of at most 80 characters: keep each shorter)
set(CPACK_PACKAGE_DESCRIPTION "Zembra is a single-player football-card game. Open card packs drawn
by fixed, published odds from a catalogue of football players, keep a club
collection, build eleven-player squads with a rating and a chemistry score,
solve squad-building challenges and play simulated matches told as running
commentary.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZEMBRA_HOMEPAGE_URL}")
# the libraries the game links are found by dpkg-shlibdeps (dpkg-dev); what Qt loads at run time it
# cannot see: the QML modules the screens import, the controls' library they bring (the game itself
# does not link it, so that it starts without it), the media backend, the platform plugins, the font
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6quickcontrols2-6, qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-window, qml6-module-qtquick-layouts, qml6-module-qtquick-shapes, qml6-module-qtquick-particles, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-dejavu-core")
# the X11 platform plugin comes with libqt6gui6; a Wayland session runs the game natively with this
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_GENERATOR DEB)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpackExtras.cmake)
set(CPACK_ZEMBRA_LINTIAN_OVERRIDES ${PROJECT_SOURCE_DIR}/dist/lintian/zembra) # cpack hands the script CPACK_ variables only
include(CPack)
