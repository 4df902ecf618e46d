list(APPEND ZEMBRA_RULES_SOURCES
  packs/packCatalogue.cpp
  packs/packDraw.cpp
  packs/pendingPack.cpp
  packs/packStore.cpp
)
list(APPEND ZEMBRA_RULES_SOURCES
  packs/packOdds.cpp
)
list(APPEND ZEMBRA_SCREEN_SOURCES
  packs/onSelectPack.cpp packs/onSelectPack.h
  packs/PackSelected.cpp packs/PackSelected.h
)
list(APPEND ZEMBRA_QML_FILES
  packs/SelectPack.qml
  packs/PackTile.qml
  packs/PackOddsPanel.qml
)
