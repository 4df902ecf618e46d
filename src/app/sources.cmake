list(APPEND ZEMBRA_SCREEN_SOURCES
  app/survivors.cpp app/survivors.h
  app/screenSwitcher.cpp app/screenSwitcher.h
  app/inputMode.cpp app/inputMode.h
  app/focusOrder.cpp app/focusOrder.h
  app/gameTime.h
  app/gameStartup.cpp app/gameStartup.h
  app/firstFrame.cpp app/firstFrame.h
  app/transferObjectScript.cpp app/transferObjectScript.h
  app/gameSettings.cpp app/gameSettings.h
  app/windowPlacement.cpp app/windowPlacement.h
  app/loadPackOpenScene.cpp app/loadPackOpenScene.h
  app/loadStartScene.cpp app/loadStartScene.h
  app/LoadSceneBtn.cpp app/LoadSceneBtn.h
)
list(APPEND ZEMBRA_QML_FILES
  app/Main.qml
  app/Theme.qml
  app/Toast.qml
  app/GameButton.qml
  app/GameText.qml
  app/GameComboBox.qml
  app/BackButton.qml
  app/ScreenHeader.qml
  app/NameDialog.qml
  app/ScreenBackground.qml
  app/FocusRing.qml
  app/Cover.qml
  app/KeyTap.qml
  app/KeyboardFocus.qml
  app/WindowPlace.qml
)
list(APPEND ZEMBRA_QML_SINGLETONS app/Theme.qml)
