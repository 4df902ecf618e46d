# The challenge screen "SBC": its editor, the objective record and the objectives list.
list(APPEND ZEMBRA_SCREEN_SOURCES
  screens/challenges/SBC.cpp
  screens/challenges/SBC.h
  screens/challenges/squadBuilderChallenge.cpp
  screens/challenges/squadBuilderChallenge.h
)

list(APPEND ZEMBRA_QML_FILES
  screens/challenges/SBC.qml
  screens/challenges/ObjectiveRow.qml
)

list(APPEND ZEMBRA_SCREEN_SOURCES
  screens/challenges/sbcListModel.cpp
  screens/challenges/sbcListModel.h
  screens/challenges/onSelectSBC.cpp
  screens/challenges/onSelectSBC.h
)

list(APPEND ZEMBRA_QML_FILES
  screens/challenges/SelectSBC.qml
  screens/challenges/SbcListItem.qml
  screens/challenges/SbcCompletedPanel.qml
)
