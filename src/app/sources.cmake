list(APPEND ZEMBRA_SCREEN_SOURCES
  app/gameStartup.cpp
  app/gameStartup.h
  app/gameSettings.cpp
  app/gameSettings.h
  app/windowPlacement.cpp
  app/windowPlacement.h
)

list(APPEND ZEMBRA_QML_FILES
  app/Main.qml
  app/WindowPlace.qml
)
