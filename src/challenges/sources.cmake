# Squad-building challenges: the objectives and their judging, the challenge layouts.
list(APPEND ZEMBRA_RULES_SOURCES
  challenges/sbcObjectives.cpp
  challenges/sbcRules.cpp
  challenges/challengeLayout.cpp
  challenges/sbcSubmit.cpp
)
# The challenge screen "SBC": its editor, the objective record and the objectives list.
list(APPEND ZEMBRA_SCREEN_SOURCES
  challenges/SBC.cpp challenges/SBC.h
  challenges/squadBuilderChallenge.cpp challenges/squadBuilderChallenge.h
)
list(APPEND ZEMBRA_QML_FILES
  challenges/SBC.qml
  challenges/ObjectiveRow.qml
)
# Rewards: reading reward lists and granting them.
list(APPEND ZEMBRA_RULES_SOURCES
  challenges/rewardList.cpp
)
list(APPEND ZEMBRA_SCREEN_SOURCES
  challenges/rewardsPanelScript.cpp challenges/rewardsPanelScript.h
)
list(APPEND ZEMBRA_QML_FILES
  challenges/RewardItem.qml
  challenges/RewardsPanel.qml
  challenges/DailyRewardStrip.qml
)
# The challenge list: the catalogue's three levels, the sub-category completions.
list(APPEND ZEMBRA_RULES_SOURCES
  challenges/sbcCatalogue.cpp
)
list(APPEND ZEMBRA_SCREEN_SOURCES
  challenges/sbcListModel.cpp challenges/sbcListModel.h
  challenges/onSelectSBC.cpp challenges/onSelectSBC.h
)
list(APPEND ZEMBRA_QML_FILES
  challenges/SelectSBC.qml
  challenges/SbcListItem.qml
  challenges/SbcCompletedPanel.qml
)
