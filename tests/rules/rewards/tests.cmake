# Reward lists: reading and granting.
zembra_add_test(NAME rules-challenges-rewards SOURCES rules/rewards/tst_rewardList.cpp)
