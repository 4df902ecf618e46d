list(APPEND ZEMBRA_RULES_SOURCES
  rules/ads/adRules.cpp
  rules/ads/adsService.h
  rules/ads/adManager.cpp
  rules/ads/adManager.h
)

# The ad unit identifiers and the test device are settings of the build.
set(ZEMBRA_AD_BANNER_UNIT "zembra-desktop-banner" CACHE STRING "Ad unit identifier of the banner")
set(ZEMBRA_AD_INTERSTITIAL_UNIT "zembra-desktop-interstitial" CACHE STRING "Ad unit identifier of the interstitial")
set(ZEMBRA_AD_TEST_DEVICE "zembra-desktop-test-device" CACHE STRING "Device that gets test advertisements")
set_source_files_properties(rules/ads/adManager.cpp PROPERTIES COMPILE_DEFINITIONS
  "ZEMBRA_AD_BANNER_UNIT=\"${ZEMBRA_AD_BANNER_UNIT}\";ZEMBRA_AD_INTERSTITIAL_UNIT=\"${ZEMBRA_AD_INTERSTITIAL_UNIT}\";ZEMBRA_AD_TEST_DEVICE=\"${ZEMBRA_AD_TEST_DEVICE}\"")
