list(APPEND ZEMBRA_RULES_SOURCES
  cards/cardLooks.cpp
  cards/pictureServer.cpp
  cards/preloadedCards.cpp cards/preloadedCards.h
)
list(APPEND ZEMBRA_SCREEN_SOURCES
  cards/cardPicture.cpp cards/cardPicture.h
  cards/LoadMyPlayerImages.cpp cards/LoadMyPlayerImages.h
  cards/cardLoader.cpp cards/cardLoader.h
)
list(APPEND ZEMBRA_QML_FILES
  cards/Card.qml
)
