zembra_add_test(NAME rules-ads SOURCES rules/ads/tst_adRules.cpp)
zembra_add_test(NAME rules-adManager SOURCES rules/ads/tst_adManager.cpp rules/ads/scriptedAdsService.h support/logCapture.h)
