zembra_add_test(NAME screen-panels SCREEN SOURCES shell/tst_panels.cpp)
zembra_add_test(NAME screen-music SCREEN SOURCES shell/tst_music.cpp)
zembra_add_test(NAME screen-musicHeld SCREEN SOURCES shell/tst_musicHeld.cpp)
zembra_add_test(NAME screen-firstFrame SCREEN SOURCES shell/tst_firstFrame.cpp)
zembra_add_test(NAME rules-shell-richText SOURCES shell/tst_richText.cpp)
zembra_add_test(NAME screen-notices SCREEN SOURCES shell/tst_notices.cpp support/toastWatch.h)
zembra_add_test(NAME screen-backKey SCREEN SOURCES shell/tst_backKey.cpp club/clubFixture.h club/clubScreens.h)
zembra_add_test(NAME rules-dailyGift SOURCES shell/tst_dailyGift.cpp shell/dailyGiftFixture.h)
zembra_add_test(NAME rules-shell-home SOURCES shell/tst_homeRules.cpp)
zembra_add_test(NAME screen-home SCREEN SOURCES shell/tst_home.cpp support/addressCatcher.h)
# the addresses the home screen is built with, for the test to compare against
target_compile_definitions(test_screen_home PRIVATE
  ZEMBRA_APP_ID="${ZEMBRA_APP_ID}" ZEMBRA_FACEBOOK_URL="${ZEMBRA_FACEBOOK_URL}"
  ZEMBRA_TWITTER_URL="${ZEMBRA_TWITTER_URL}" ZEMBRA_INSTAGRAM_URL="${ZEMBRA_INSTAGRAM_URL}"
  ZEMBRA_PRIVACY_URL="${ZEMBRA_PRIVACY_URL}" ZEMBRA_STORE_OTHER_URL="${ZEMBRA_STORE_OTHER_URL}"
  ZEMBRA_GAME_STORE_URL="${ZEMBRA_GAME_STORE_URL}")
zembra_add_test(NAME screen-dailyGift SCREEN SOURCES shell/tst_dailyGiftScreen.cpp shell/dailyGiftFixture.h)
zembra_add_test(NAME screen-dailyGiftKill SCREEN TIMEOUT 900 SOURCES shell/tst_dailyGiftKill.cpp shell/dailyGiftFixture.h)
zembra_add_test(NAME e2e-home SCREEN SOURCES shell/tst_e2eHome.cpp)
zembra_add_test(NAME screen-keyboard SCREEN SOURCES shell/tst_keyboard.cpp)
zembra_add_test(NAME screen-contrast SCREEN SOURCES shell/tst_contrast.cpp)
zembra_add_test(NAME screen-accessibility SCREEN SOURCES shell/tst_accessibility.cpp support/accessibleControls.h)
zembra_add_test(NAME screen-homeShapes SCREEN SOURCES shell/tst_homeShapes.cpp support/addressCatcher.h support/blocksOnStage.h)
zembra_add_test(NAME e2e-keys SCREEN TIMEOUT 300 SOURCES shell/tst_e2eKeys.cpp challenges/sbcFixture.h support/keysHome.h support/keysPacks.h support/keysSquad.h support/keysChallenge.h support/keysMatch.h)
# a screen's own settings writes: only a change is written, and a refused one is told
zembra_add_test(NAME screen-screenWrites SCREEN SOURCES shell/tst_screenWrites.cpp support/faultVfs.cpp support/faultVfs.h)
# a real X window on its own Xvfb: the keys as X delivers them
zembra_add_test(NAME screen-xKeys SCREEN SOURCES shell/tst_xKeys.cpp support/xServer.h)
# a screen reader's view: the game in a real X window on its own Xvfb, a private D-Bus session with
# its own AT-SPI bus, the accessibility tree read with pyatspi (Debian's python3 has it)
add_test(NAME e2e-screenReader
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/shell/screenReader.py $<TARGET_FILE:zembra>)
math(EXPR screen_reader_timeout "180 * ${ZEMBRA_TEST_TIMEOUT_FACTOR}")
set_tests_properties(e2e-screenReader PROPERTIES TIMEOUT ${screen_reader_timeout}
  ENVIRONMENT "ZEMBRA_TEST_TIMEOUT_FACTOR=${ZEMBRA_TEST_TIMEOUT_FACTOR}")
