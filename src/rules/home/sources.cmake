# The follow and rate prompts of the store.
list(APPEND ZEMBRA_RULES_SOURCES
  rules/home/promoRules.cpp
  rules/home/promoRules.h
)

list(APPEND ZEMBRA_RULES_SOURCES
  rules/home/homeRules.cpp
  rules/home/homeRules.h
  rules/home/dailyGift.cpp
  rules/home/dailyGift.h
)

# The maker's pages the home screen opens, the identifier the Android rating link is built with, and
# the game's own store page it rates on other platforms.
set(ZEMBRA_APP_ID "example.zembra.cards" CACHE STRING "the application's identifier in the app stores")
set(ZEMBRA_FACEBOOK_URL "https://facebook.example/zembragames" CACHE STRING "the maker's page on the first social network")
set(ZEMBRA_TWITTER_URL "https://twitter.example/zembragames" CACHE STRING "the maker's page on the second social network")
set(ZEMBRA_INSTAGRAM_URL "https://instagram.example/zembragames" CACHE STRING "the maker's page on the third social network")
set(ZEMBRA_PRIVACY_URL "https://zembra.example/privacy" CACHE STRING "the privacy policy")
set(ZEMBRA_STORE_ANDROID_URL "market://search?q=pub:Zembra%20Games" CACHE STRING "the maker's page in the Android app store")
set(ZEMBRA_STORE_IOS_URL "https://apps.example/developer/zembra-games" CACHE STRING "the maker's page in the iOS app store")
set(ZEMBRA_STORE_OTHER_URL "https://zembra.example/games" CACHE STRING "the maker's games on other platforms")
set(ZEMBRA_GAME_STORE_URL "https://zembra.example/games/zembra" CACHE STRING "the game's own page in the app store outside Android")
set_source_files_properties(rules/home/homeRules.cpp PROPERTIES COMPILE_DEFINITIONS
  "ZEMBRA_APP_ID=\"${ZEMBRA_APP_ID}\";ZEMBRA_GAME_STORE_URL=\"${ZEMBRA_GAME_STORE_URL}\";ZEMBRA_FACEBOOK_URL=\"${ZEMBRA_FACEBOOK_URL}\";ZEMBRA_TWITTER_URL=\"${ZEMBRA_TWITTER_URL}\";ZEMBRA_INSTAGRAM_URL=\"${ZEMBRA_INSTAGRAM_URL}\";ZEMBRA_PRIVACY_URL=\"${ZEMBRA_PRIVACY_URL}\";ZEMBRA_STORE_ANDROID_URL=\"${ZEMBRA_STORE_ANDROID_URL}\";ZEMBRA_STORE_IOS_URL=\"${ZEMBRA_STORE_IOS_URL}\";ZEMBRA_STORE_OTHER_URL=\"${ZEMBRA_STORE_OTHER_URL}\"")
