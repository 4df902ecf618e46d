list(APPEND ZEMBRA_SCREEN_SOURCES
  app/survivors.cpp app/survivors.h
  app/screenSwitcher.cpp app/screenSwitcher.h
  app/gameTime.h
  app/gameStartup.cpp app/gameStartup.h
)
list(APPEND ZEMBRA_QML_FILES
  app/Main.qml
  app/Theme.qml
  app/Toast.qml
  app/GameButton.qml
  app/ScreenBackground.qml
)
list(APPEND ZEMBRA_QML_SINGLETONS app/Theme.qml)
