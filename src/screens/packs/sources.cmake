list(APPEND ZEMBRA_SCREEN_SOURCES
  screens/packs/loadStartScene.cpp
  screens/packs/loadStartScene.h
  screens/packs/LoadSceneBtn.cpp
  screens/packs/LoadSceneBtn.h
)

# The pack-opening and results screens with their controllers.
list(APPEND ZEMBRA_SCREEN_SOURCES
  screens/packs/packScript.cpp
  screens/packs/packScript.h
  screens/packs/loadPlayerImage.cpp
  screens/packs/loadPlayerImage.h
  screens/packs/loadPlayerImageFull.cpp
  screens/packs/loadPlayerImageFull.h
)

list(APPEND ZEMBRA_QML_FILES
  screens/packs/PackOpener.qml
  screens/packs/PackHalves.qml
  screens/packs/WalkOut.qml
  screens/packs/Celebration.qml
  screens/packs/RevealWarmUp.qml
  screens/packs/ShowPlayers.qml
  screens/packs/ResultCard.qml
)

list(APPEND ZEMBRA_SCREEN_SOURCES
  screens/packs/onSelectPack.cpp
  screens/packs/onSelectPack.h
  screens/packs/PackSelected.cpp
  screens/packs/PackSelected.h
)

list(APPEND ZEMBRA_QML_FILES
  screens/packs/SelectPack.qml
  screens/packs/PackTile.qml
  screens/packs/PackOddsPanel.qml
)

list(APPEND ZEMBRA_SCREEN_SOURCES
  screens/packs/promoPanelController.cpp
  screens/packs/promoPanelController.h
)

list(APPEND ZEMBRA_QML_FILES
  screens/packs/PromoPanel.qml
)
