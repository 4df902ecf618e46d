# The match rules: odds, hand-over texts, the squads' lines, the commentary and the engine.
zembra_add_test(NAME rules-match-odds SOURCES rules/match/tst_matchRules.cpp)
zembra_add_test(NAME rules-match-handOver SOURCES rules/match/tst_matchHandOver.cpp)
# the same keys written into a real saved19.db: all of one write or none of it
zembra_add_test(NAME rules-match-handOverKeys SOURCES rules/match/tst_matchHandOverKeys.cpp)
zembra_add_test(NAME rules-match-squad SOURCES rules/match/tst_matchSquad.cpp rules/match/matchFixture.h)
target_compile_definitions(test_rules_match_squad PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
zembra_add_test(NAME rules-match-commentary SOURCES rules/match/tst_matchCommentary.cpp rules/match/matchFixture.h)
target_compile_definitions(test_rules_match_commentary PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
zembra_add_test(NAME rules-match-engine SOURCES rules/match/tst_matchEngine.cpp rules/match/matchFixture.h)
target_compile_definitions(test_rules_match_engine PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")

# the sides as the match screen loads them, from this build's databases
zembra_add_test(NAME rules-match-load SOURCES rules/match/tst_matchLoad.cpp)
target_compile_definitions(test_rules_match_load PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")

# the tactic scale: labels, the slider's truncation, the opponent's draw
zembra_add_test(NAME rules-matchTactic SOURCES rules/match/tst_matchTactic.cpp)

# the two sides of the match preparation, from a real saved19.db and this build's opponents
zembra_add_test(NAME rules-preMatchSquad SOURCES rules/match/tst_preMatchSquad.cpp support/preMatchFixture.h)
target_compile_definitions(test_rules_preMatchSquad PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")

# the final whistle and the win's reward, paid once, also after a kill
zembra_add_test(NAME rules-matchResult SOURCES rules/match/tst_matchResult.cpp support/matchPresets.h)
