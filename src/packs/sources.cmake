list(APPEND ZEMBRA_RULES_SOURCES
  packs/packCatalogue.cpp
  packs/packDraw.cpp
  packs/pendingPack.cpp
  packs/packStore.cpp
)
