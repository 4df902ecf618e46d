zembra_add_test(NAME screen-ads SOURCES ui/ads/tst_adsScreens.cpp support/logCapture.h SCREEN)
zembra_add_test(NAME screen-adsOff SOURCES ui/ads/tst_adsOff.cpp SCREEN)
