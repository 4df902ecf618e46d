# Challenge objectives and layouts; the fixture layouts live in challenges/layouts/Sbc/Prefabs.
zembra_add_test(NAME rules-challenges-objectives SOURCES rules/challenges/tst_sbcRules.cpp)
target_compile_definitions(test_rules_challenges_objectives PRIVATE
  ZEMBRA_LAYOUT_DIR="${CMAKE_CURRENT_SOURCE_DIR}/rules/challenges/layouts")
zembra_add_test(NAME rules-challenges-layouts SOURCES rules/challenges/tst_challengeLayout.cpp)
target_compile_definitions(test_rules_challenges_layouts PRIVATE
  ZEMBRA_LAYOUT_DIR="${CMAKE_CURRENT_SOURCE_DIR}/rules/challenges/layouts")

# The delivered challenge content: layouts, names, rewards, and a squad that solves each challenge.
zembra_add_test(NAME rules-challenges-content SOURCES rules/challenges/tst_challengeContent.cpp)
target_compile_definitions(test_rules_challenges_content PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
zembra_add_test(NAME rules-challenges-solvable SOURCES rules/challenges/tst_challengeSolvable.cpp)
target_compile_definitions(test_rules_challenges_solvable PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")

# The challenge list: its rules with the completion of a sub-category, and its screen.
zembra_add_test(NAME rules-challenges-catalogue SOURCES rules/challenges/tst_sbcCatalogue.cpp support/sbcCatalogueFixture.h)

# Completing a challenge in one transaction (killed while it runs: rules-killHarness).
zembra_add_test(NAME rules-challenges-submit SOURCES rules/challenges/tst_sbcSubmit.cpp support/sbcFixture.h)
