zembra_add_test(NAME screen-startupOptions SCREEN SOURCES app/tst_startupOptions.cpp)
zembra_add_test(NAME screen-window SCREEN SOURCES app/tst_window.cpp)
zembra_add_test(NAME screen-damagedStart SCREEN SOURCES app/tst_damagedStart.cpp support/savedFileFixture.h)
zembra_add_test(NAME e2e-hostileCatalogue SCREEN SOURCES app/tst_hostileCatalogue.cpp support/clubFixture.h)

# every screen walked by taps on a folder the game may not write and on a full disk
zembra_add_test(NAME e2e-failingDisk SCREEN SOURCES app/tst_failingDisk.cpp support/faultVfs.cpp support/faultVfs.h support/playerWithoutRights.h support/toastWatch.h TIMEOUT 600)
zembra_add_test(NAME screen-firstFrame SCREEN SOURCES app/tst_firstFrame.cpp)
zembra_add_test(NAME screen-backKey SCREEN SOURCES app/tst_backKey.cpp support/clubFixture.h support/clubScreens.h)
zembra_add_test(NAME screen-keyboard SCREEN SOURCES app/tst_keyboard.cpp)
zembra_add_test(NAME screen-contrast SCREEN SOURCES app/tst_contrast.cpp)
zembra_add_test(NAME screen-accessibility SCREEN SOURCES app/tst_accessibility.cpp support/accessibleControls.h)
zembra_add_test(NAME e2e-keys SCREEN TIMEOUT 300 SOURCES app/tst_e2eKeys.cpp support/sbcFixture.h support/keysHome.h support/keysPacks.h support/keysSquad.h support/keysSteps.h support/keysChallenge.h support/keysMatch.h)

# a real X window on its own Xvfb: the keys as X delivers them
zembra_add_test(NAME screen-xKeys SCREEN SOURCES app/tst_xKeys.cpp support/xServer.h)
# the pack reveal drawn once behind the screen in a real window, never seen
zembra_add_test(NAME screen-xRevealWarmUp SCREEN SOURCES app/tst_xRevealWarmUp.cpp support/xServer.h)
# Under the sanitizers this one test runs without the leak scan (the rest of AddressSanitizer and
# UndefinedBehaviorSanitizer still check it): the xcb platform plugin and the libraries it brought
# (its keyboard extension keeps a buffer to the end) may be unloaded before the scan, and then their
# one-time allocations name no module and cannot be told from the game's. The same screens are
# scanned for leaks under the software renderer by the other tests.
set_property(TEST screen-xRevealWarmUp APPEND PROPERTY ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::detect_leaks=0")

# a screen reader's view: the game in a real X window on its own Xvfb, a private D-Bus session with
# its own AT-SPI bus, the accessibility tree read with pyatspi (Debian's python3 has it)
add_test(NAME e2e-screenReader
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/app/screenReader.py $<TARGET_FILE:zembra>)
math(EXPR screen_reader_timeout "180 * ${ZEMBRA_TEST_TIMEOUT_FACTOR}")
set_tests_properties(e2e-screenReader PROPERTIES TIMEOUT ${screen_reader_timeout}
  ENVIRONMENT "ZEMBRA_TEST_TIMEOUT_FACTOR=${ZEMBRA_TEST_TIMEOUT_FACTOR}")
