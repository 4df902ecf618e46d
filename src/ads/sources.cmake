list(APPEND ZEMBRA_RULES_SOURCES
  ads/adRules.cpp
)
# The ad manager the screens ask for full-screen advertisements; the service behind it plugs in.
list(APPEND ZEMBRA_SCREEN_SOURCES
  ads/adManager.cpp ads/adManager.h
)
