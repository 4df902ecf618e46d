# The match rules: odds, hand-over texts, the squads' lines, the commentary and the engine.
zembra_add_test(NAME rules-match-odds SOURCES match/tst_matchRules.cpp)
zembra_add_test(NAME rules-match-handOver SOURCES match/tst_matchHandOver.cpp)
zembra_add_test(NAME rules-match-squad SOURCES match/tst_matchSquad.cpp match/matchFixture.h)
target_compile_definitions(test_rules_match_squad PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
zembra_add_test(NAME rules-match-commentary SOURCES match/tst_matchCommentary.cpp match/matchFixture.h)
target_compile_definitions(test_rules_match_commentary PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
zembra_add_test(NAME rules-match-engine SOURCES match/tst_matchEngine.cpp match/matchFixture.h)
target_compile_definitions(test_rules_match_engine PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
# the sides as the match screen loads them, from this build's databases
zembra_add_test(NAME rules-match-load SOURCES match/tst_matchLoad.cpp)
target_compile_definitions(test_rules_match_load PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
# the tactic scale: labels, the slider's truncation, the opponent's draw
zembra_add_test(NAME rules-matchTactic SOURCES match/tst_matchTactic.cpp)
# the two sides of the match preparation, from a real saved19.db and this build's opponents
zembra_add_test(NAME rules-preMatchSquad SOURCES match/tst_preMatchSquad.cpp match/preMatchFixture.h)
target_compile_definitions(test_rules_preMatchSquad PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
# The match preparation screen with squads of a real saved19.db and this build's opponents.
zembra_add_test(NAME screen-preMatch SCREEN SOURCES match/tst_preMatch.cpp match/preMatchFixture.h support/toastWatch.h
  support/squadScreen.h)
# the final whistle and the win's reward, paid once, also after a kill
zembra_add_test(NAME rules-matchResult SOURCES match/tst_matchResult.cpp match/matchPresets.h)
zembra_add_test(NAME screen-winPanel SCREEN SOURCES match/tst_winPanel.cpp match/matchPresets.h)
# the match screen on the real window: rows, clock, half time, pace, pictures and the result
zembra_add_test(NAME screen-match SCREEN SOURCES match/tst_matchScreen.cpp)
# a match end to end: the squad list, the set-up, the preparation, the match, the result, back
zembra_add_test(NAME e2e-match SCREEN SOURCES match/tst_e2eMatch.cpp match/matchPresets.h TIMEOUT 240)
# the match, its preparation and its result on every shape of window, by keys, and turned mid-match
zembra_add_test(NAME screen-match-landscape SCREEN SOURCES match/tst_matchLandscape.cpp match/preMatchFixture.h)
# a match from the home screen and back with the keyboard alone
zembra_add_test(NAME e2e-match-keys SCREEN SOURCES match/tst_e2eMatchKeys.cpp match/matchPresets.h support/keysHome.h support/keysMatch.h)
