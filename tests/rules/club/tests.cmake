zembra_add_test(NAME rules-club-rules SOURCES rules/club/tst_clubRules.cpp support/clubFixture.h)
