list(APPEND ZEMBRA_SCREEN_SOURCES
  shell/windowShow.cpp shell/windowShow.h
)
list(APPEND ZEMBRA_QML_FILES
  shell/StartScene.qml
)
