# Rewards: reading reward lists and granting them.
list(APPEND ZEMBRA_RULES_SOURCES
  rules/rewards/rewardList.cpp
)
