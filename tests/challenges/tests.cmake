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
