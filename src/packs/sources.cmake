list(APPEND ZEMBRA_RULES_SOURCES
  packs/packCatalogue.cpp
  packs/packDraw.cpp
  packs/pendingPack.cpp
  packs/packStore.cpp
  packs/packResults.cpp
)
# The pack-opening and results screens with their controllers.
list(APPEND ZEMBRA_SCREEN_SOURCES
  packs/packScript.cpp packs/packScript.h
  packs/loadPlayerImage.cpp packs/loadPlayerImage.h
  packs/loadPlayerImageFull.cpp packs/loadPlayerImageFull.h
)
list(APPEND ZEMBRA_QML_FILES
  packs/PackOpener.qml
  packs/PackHalves.qml
  packs/WalkOut.qml
  packs/Celebration.qml
  packs/ShowPlayers.qml
  packs/ResultCard.qml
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
# The follow and rate prompts of the store.
list(APPEND ZEMBRA_RULES_SOURCES
  packs/promoRules.cpp packs/promoRules.h
)
list(APPEND ZEMBRA_SCREEN_SOURCES
  packs/promoPanelController.cpp packs/promoPanelController.h
)
list(APPEND ZEMBRA_QML_FILES
  packs/PromoPanel.qml
)
# The pages the prompts open, the maker's and the game's rating page, are the home screen's
# (homeButtons).
