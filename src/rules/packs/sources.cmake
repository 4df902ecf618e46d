list(APPEND ZEMBRA_RULES_SOURCES
  rules/packs/packCatalogue.cpp
  rules/packs/packDraw.cpp
  rules/packs/pendingPack.cpp
  rules/packs/packStore.cpp
  rules/packs/packResults.cpp
)

list(APPEND ZEMBRA_RULES_SOURCES
  rules/packs/packOdds.cpp
)
