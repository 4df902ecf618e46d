list(APPEND ZEMBRA_SCREEN_SOURCES
  shell/windowShow.cpp shell/windowShow.h
  shell/music.cpp shell/music.h
  shell/panelControl.h
)
list(APPEND ZEMBRA_QML_FILES
  shell/StartScene.qml
  shell/PanelScript.qml
  shell/StripWheel.qml
)
list(APPEND ZEMBRA_RULES_SOURCES
  shell/richText.cpp
)
list(APPEND ZEMBRA_SCREEN_SOURCES
  shell/richTextQml.cpp shell/richTextQml.h
  shell/namesQml.h
)
