# The challenge screen on the test layouts, compiled into the test's own resources.
zembra_add_test(NAME screen-challenges-sbc SCREEN SOURCES screens/challenges/tst_sbcScreen.cpp support/sbcFixture.h)
qt_add_resources(test_screen_challenges_sbc "sbc_test_layouts" PREFIX / BASE rules/challenges/layouts
  FILES rules/challenges/layouts/Sbc/Prefabs/testLocked.json rules/challenges/layouts/Sbc/Prefabs/testFree.json
        rules/challenges/layouts/Sbc/Prefabs/testEveryObjective.json rules/challenges/layouts/Sbc/Prefabs/testEleven.json)
zembra_add_test(NAME screen-challenges-selectSBC SCREEN SOURCES screens/challenges/tst_selectSBC.cpp support/sbcCatalogueFixture.h)

# A challenge from the home screen to its submit.
zembra_add_test(NAME e2e-challenges SCREEN SOURCES screens/challenges/tst_e2eChallenge.cpp support/sbcFixture.h)

# the challenge icons as the screens library carries them
zembra_add_test(NAME assets-challenges-icons SOURCES screens/challenges/tst_challengeIcons.cpp LIBS zembra_screens Qt6::Gui)

# the challenge list and the challenge screen on every shape of window, and by keys
zembra_add_test(NAME screen-challenges-landscape SCREEN SOURCES screens/challenges/tst_challengeLandscape.cpp)

# a challenge from the home screen and back with the keyboard alone
zembra_add_test(NAME e2e-challenges-keys SCREEN SOURCES screens/challenges/tst_e2eChallengeKeys.cpp support/sbcFixture.h support/keysHome.h
  support/keysChallenge.h)
