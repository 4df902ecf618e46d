zembra_add_test(NAME screen-promoPanel SOURCES screens/home/tst_promoPanel.cpp support/addressCatcher.h SCREEN)
zembra_add_test(NAME screen-home SCREEN SOURCES screens/home/tst_home.cpp support/addressCatcher.h)

# the addresses the home screen is built with, for the test to compare against
target_compile_definitions(test_screen_home PRIVATE
  ZEMBRA_APP_ID="${ZEMBRA_APP_ID}" ZEMBRA_FACEBOOK_URL="${ZEMBRA_FACEBOOK_URL}"
  ZEMBRA_TWITTER_URL="${ZEMBRA_TWITTER_URL}" ZEMBRA_INSTAGRAM_URL="${ZEMBRA_INSTAGRAM_URL}"
  ZEMBRA_PRIVACY_URL="${ZEMBRA_PRIVACY_URL}" ZEMBRA_STORE_OTHER_URL="${ZEMBRA_STORE_OTHER_URL}"
  ZEMBRA_GAME_STORE_URL="${ZEMBRA_GAME_STORE_URL}")
zembra_add_test(NAME screen-dailyGift SCREEN SOURCES screens/home/tst_dailyGiftScreen.cpp support/dailyGiftFixture.h)
zembra_add_test(NAME screen-dailyGiftKill SCREEN TIMEOUT 900 SOURCES screens/home/tst_dailyGiftKill.cpp support/dailyGiftFixture.h)
zembra_add_test(NAME e2e-home SCREEN SOURCES screens/home/tst_e2eHome.cpp)
zembra_add_test(NAME screen-homeShapes SCREEN SOURCES screens/home/tst_homeShapes.cpp support/addressCatcher.h support/blocksOnStage.h)
zembra_add_test(NAME screen-homeFirstFrame SCREEN SOURCES screens/home/tst_homeFirstFrame.cpp)
