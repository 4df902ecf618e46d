# The installed game: cmake --install into a throw-away prefix, the desktop validators, a start of
# the installed game from its menu entry.
zembra_add_test(NAME assets-install SOURCES dist/tst_install.cpp LIBS Qt6::Gui)
target_compile_definitions(test_assets_install PRIVATE ZEMBRA_CMAKE_COMMAND="${CMAKE_COMMAND}"
  ZEMBRA_BUILD_DIR="${CMAKE_BINARY_DIR}" ZEMBRA_APP_ID="${ZEMBRA_APP_ID}"
  ZEMBRA_SCREENSHOT_BASE_URL="${ZEMBRA_SCREENSHOT_BASE_URL}")
# everything the install copies is built first
add_dependencies(test_assets_install zembra zembra_data zembra_art zembra_icon)
