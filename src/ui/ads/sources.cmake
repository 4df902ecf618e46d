# The desktop build's ads service, the game's own promotions, and the window's banner strip and
# full-screen advertisement drawn from it.
list(APPEND ZEMBRA_SCREEN_SOURCES
  ui/ads/desktopAdsService.cpp
  ui/ads/desktopAdsService.h
  ui/ads/adsStartup.cpp
  ui/ads/adsStartup.h
)

list(APPEND ZEMBRA_QML_FILES
  ui/ads/AdBanner.qml
  ui/ads/AdInterstitial.qml
  ui/ads/AdPromotionArt.qml
)
