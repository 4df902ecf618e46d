list(APPEND ZEMBRA_SCREEN_SOURCES
  ui/rewards/rewardsPanelScript.cpp
  ui/rewards/rewardsPanelScript.h
)

list(APPEND ZEMBRA_QML_FILES
  ui/rewards/RewardItem.qml
  ui/rewards/RewardsPanel.qml
  ui/rewards/DailyRewardStrip.qml
)
