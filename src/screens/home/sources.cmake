list(APPEND ZEMBRA_SCREEN_SOURCES
  screens/home/loadPackOpenScene.cpp
  screens/home/loadPackOpenScene.h
)

list(APPEND ZEMBRA_SCREEN_SOURCES
  screens/home/homeButtons.cpp
  screens/home/homeButtons.h
)

list(APPEND ZEMBRA_QML_FILES
  screens/home/StartScene.qml
  screens/home/PackShowcase.qml
  screens/home/SettingsPanel.qml
  screens/home/SettingsSwitch.qml
  screens/home/NewAppPanel.qml
  screens/home/GameIcon.qml
  screens/home/GiftPanel.qml
)

list(APPEND ZEMBRA_SCREEN_SOURCES
  screens/home/dailyGiftPanel.cpp
  screens/home/dailyGiftPanel.h
)

