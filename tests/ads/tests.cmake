zembra_add_test(NAME rules-ads SOURCES ads/tst_adRules.cpp)
