list(APPEND ZEMBRA_SCREEN_SOURCES
  ui/card/cardPicture.cpp
  ui/card/cardPicture.h
  ui/card/LoadMyPlayerImages.cpp
  ui/card/LoadMyPlayerImages.h
  ui/card/cardLoader.cpp
  ui/card/cardLoader.h
)

list(APPEND ZEMBRA_QML_FILES
  ui/card/Card.qml
)

list(APPEND ZEMBRA_QML_FILES
  ui/card/ZoomPanel.qml
)

list(APPEND ZEMBRA_QML_FILES
  ui/card/CardPacer.qml
)
