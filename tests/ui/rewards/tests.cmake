zembra_add_test(NAME screen-challenges-rewardsPanel SCREEN SOURCES ui/rewards/tst_rewardsPanel.cpp)
