# The match rules: odds, hand-over texts, the squads' lines, the commentary and the engine.
zembra_add_test(NAME rules-match-odds SOURCES match/tst_matchRules.cpp)
zembra_add_test(NAME rules-match-handOver SOURCES match/tst_matchHandOver.cpp)
