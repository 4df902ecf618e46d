# The installed game: cmake --install into a throw-away prefix, the desktop validators, a start of
# the installed game from its menu entry.
zembra_add_test(NAME assets-install SOURCES dist/tst_install.cpp LIBS Qt6::Gui)
target_compile_definitions(test_assets_install PRIVATE ZEMBRA_CMAKE_COMMAND="${CMAKE_COMMAND}"
  ZEMBRA_BUILD_DIR="${CMAKE_BINARY_DIR}" ZEMBRA_APP_ID="${ZEMBRA_APP_ID}"
  ZEMBRA_SCREENSHOT_BASE_URL="${ZEMBRA_SCREENSHOT_BASE_URL}")

# everything the install copies is built first
add_dependencies(test_assets_install zembra zembra_data zembra_art zembra_icon zembra_manpage zembra_changelog)

# The Debian package: cpack -G DEB into a throw-away folder, its declared dependencies and contents,
# lintian (no error, no warning), dpkg into an empty root, a start of the game installed there, and a
# purge that leaves nothing.
zembra_add_test(NAME assets-deb SOURCES dist/tst_debPackage.cpp TIMEOUT 600)
target_compile_definitions(test_assets_deb PRIVATE ZEMBRA_CPACK_COMMAND="${CMAKE_CPACK_COMMAND}"
  ZEMBRA_BUILD_DIR="${CMAKE_BINARY_DIR}" ZEMBRA_APP_ID="${ZEMBRA_APP_ID}")
add_dependencies(test_assets_deb zembra zembra_data zembra_art zembra_icon zembra_manpage zembra_changelog)
