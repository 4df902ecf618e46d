list(APPEND ZEMBRA_SCREEN_SOURCES
  shell/windowShow.cpp shell/windowShow.h
  shell/music.cpp shell/music.h
)
list(APPEND ZEMBRA_QML_FILES
  shell/StartScene.qml
  shell/PanelScript.qml
)
