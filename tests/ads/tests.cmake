zembra_add_test(NAME rules-ads SOURCES ads/tst_adRules.cpp)
zembra_add_test(NAME rules-adManager SOURCES ads/tst_adManager.cpp ads/scriptedAdsService.h ads/logCapture.h)
zembra_add_test(NAME screen-ads SOURCES ads/tst_adsScreens.cpp ads/logCapture.h SCREEN)
zembra_add_test(NAME screen-adsOff SOURCES ads/tst_adsOff.cpp SCREEN)
