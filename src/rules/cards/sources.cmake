list(APPEND ZEMBRA_RULES_SOURCES
  rules/cards/cardLooks.cpp
  rules/cards/pictureServer.cpp
  rules/cards/preloadedCards.cpp
  rules/cards/preloadedCards.h
)
