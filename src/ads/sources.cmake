list(APPEND ZEMBRA_RULES_SOURCES
  ads/adRules.cpp
  ads/adsService.h
  ads/adManager.cpp ads/adManager.h
)
# The desktop build's ads service, the game's own promotions, and the window's banner strip and
# full-screen advertisement drawn from it.
list(APPEND ZEMBRA_SCREEN_SOURCES
  ads/desktopAdsService.cpp ads/desktopAdsService.h
  ads/adsStartup.cpp ads/adsStartup.h
)
list(APPEND ZEMBRA_QML_FILES
  ads/AdBanner.qml
  ads/AdInterstitial.qml
  ads/AdPromotionArt.qml
)
# The ad unit identifiers and the test device are settings of the build.
set(ZEMBRA_AD_BANNER_UNIT "zembra-desktop-banner" CACHE STRING "Ad unit identifier of the banner")
set(ZEMBRA_AD_INTERSTITIAL_UNIT "zembra-desktop-interstitial" CACHE STRING "Ad unit identifier of the interstitial")
set(ZEMBRA_AD_TEST_DEVICE "zembra-desktop-test-device" CACHE STRING "Device that gets test advertisements")
set_source_files_properties(ads/adManager.cpp PROPERTIES COMPILE_DEFINITIONS
  "ZEMBRA_AD_BANNER_UNIT=\"${ZEMBRA_AD_BANNER_UNIT}\";ZEMBRA_AD_INTERSTITIAL_UNIT=\"${ZEMBRA_AD_INTERSTITIAL_UNIT}\";ZEMBRA_AD_TEST_DEVICE=\"${ZEMBRA_AD_TEST_DEVICE}\"")
