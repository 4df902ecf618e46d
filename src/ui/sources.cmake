list(APPEND ZEMBRA_SCREEN_SOURCES
  ui/survivors.cpp
  ui/survivors.h
  ui/screenSwitcher.cpp
  ui/screenSwitcher.h
  ui/inputMode.cpp
  ui/inputMode.h
  ui/focusOrder.cpp
  ui/focusOrder.h
  ui/gameTime.h
  ui/firstFrame.cpp
  ui/firstFrame.h
  ui/frameStamp.h
  ui/transferObjectScript.cpp
  ui/transferObjectScript.h
)

list(APPEND ZEMBRA_QML_FILES
  ui/Theme.qml
  ui/Toast.qml
  ui/GameButton.qml
  ui/ButtonPlate.qml
  ui/MenuButton.qml
  ui/LaterLoader.qml
  ui/GameText.qml
  ui/GameComboBox.qml
  ui/BackButton.qml
  ui/ScreenHeader.qml
  ui/NameDialog.qml
  ui/ScreenBackground.qml
  ui/FocusRing.qml
  ui/Cover.qml
  ui/KeyTap.qml
  ui/KeyboardFocus.qml
)

list(APPEND ZEMBRA_QML_SINGLETONS
  ui/Theme.qml
)

list(APPEND ZEMBRA_SCREEN_SOURCES
  ui/fadingList.h
)

list(APPEND ZEMBRA_QML_FILES
  ui/ClubDialog.qml
  ui/ListFade.qml
)

list(APPEND ZEMBRA_SCREEN_SOURCES
  ui/windowShow.cpp
  ui/windowShow.h
  ui/screenWrites.cpp
  ui/screenWrites.h
  ui/music.cpp
  ui/music.h
  ui/panelControl.h
)

list(APPEND ZEMBRA_QML_FILES
  ui/PanelScript.qml
  ui/StripWheel.qml
)

list(APPEND ZEMBRA_SCREEN_SOURCES
  ui/richTextQml.cpp
  ui/richTextQml.h
  ui/namesQml.h
)
