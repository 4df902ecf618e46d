# Challenge objectives and layouts; the fixture layouts live in challenges/layouts/Sbc/Prefabs.
zembra_add_test(NAME rules-challenges-objectives SOURCES challenges/tst_sbcRules.cpp)
target_compile_definitions(test_rules_challenges_objectives PRIVATE
  ZEMBRA_LAYOUT_DIR="${CMAKE_CURRENT_SOURCE_DIR}/challenges/layouts")
zembra_add_test(NAME rules-challenges-layouts SOURCES challenges/tst_challengeLayout.cpp)
target_compile_definitions(test_rules_challenges_layouts PRIVATE
  ZEMBRA_LAYOUT_DIR="${CMAKE_CURRENT_SOURCE_DIR}/challenges/layouts")
# Reward lists: reading and granting.
zembra_add_test(NAME rules-challenges-rewards SOURCES challenges/tst_rewardList.cpp)
zembra_add_test(NAME screen-challenges-rewardsPanel SCREEN SOURCES challenges/tst_rewardsPanel.cpp)
# The delivered challenge content: layouts, names, rewards, and a squad that solves each challenge.
zembra_add_test(NAME rules-challenges-content SOURCES challenges/tst_challengeContent.cpp)
target_compile_definitions(test_rules_challenges_content PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
zembra_add_test(NAME rules-challenges-solvable SOURCES challenges/tst_challengeSolvable.cpp)
target_compile_definitions(test_rules_challenges_solvable PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
# The challenge screen on the test layouts, compiled into the test's own resources.
zembra_add_test(NAME screen-challenges-sbc SCREEN SOURCES challenges/tst_sbcScreen.cpp challenges/sbcFixture.h)
qt_add_resources(test_screen_challenges_sbc "sbc_test_layouts" PREFIX / BASE challenges/layouts
  FILES challenges/layouts/Sbc/Prefabs/testLocked.json challenges/layouts/Sbc/Prefabs/testFree.json
        challenges/layouts/Sbc/Prefabs/testEveryObjective.json challenges/layouts/Sbc/Prefabs/testEleven.json)
# The challenge list: its rules with the completion of a sub-category, and its screen.
zembra_add_test(NAME rules-challenges-catalogue SOURCES challenges/tst_sbcCatalogue.cpp challenges/sbcCatalogueFixture.h)
zembra_add_test(NAME screen-challenges-selectSBC SCREEN SOURCES challenges/tst_selectSBC.cpp challenges/sbcCatalogueFixture.h)
# Completing a challenge in one transaction (killed while it runs: rules-killHarness).
zembra_add_test(NAME rules-challenges-submit SOURCES challenges/tst_sbcSubmit.cpp challenges/sbcFixture.h)
# A challenge from the home screen to its submit.
zembra_add_test(NAME e2e-challenges SCREEN SOURCES challenges/tst_e2eChallenge.cpp challenges/sbcFixture.h)
# the challenge icons as the screens library carries them
zembra_add_test(NAME assets-challenges-icons SOURCES challenges/tst_challengeIcons.cpp LIBS zembra_screens Qt6::Gui)
# the challenge list and the challenge screen on every shape of window, and by keys
zembra_add_test(NAME screen-challenges-landscape SCREEN SOURCES challenges/tst_challengeLandscape.cpp)
# a challenge from the home screen and back with the keyboard alone
zembra_add_test(NAME e2e-challenges-keys SCREEN SOURCES challenges/tst_e2eChallengeKeys.cpp challenges/sbcFixture.h support/keysHome.h
  support/keysChallenge.h)
