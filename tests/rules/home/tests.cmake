zembra_add_test(NAME rules-promoRules SOURCES rules/home/tst_promoRules.cpp)
zembra_add_test(NAME rules-dailyGift SOURCES rules/home/tst_dailyGift.cpp support/dailyGiftFixture.h)
zembra_add_test(NAME rules-shell-home SOURCES rules/home/tst_homeRules.cpp)
