# The match preparation screen with squads of a real saved19.db and this build's opponents.
zembra_add_test(NAME screen-preMatch SCREEN SOURCES screens/match/tst_preMatch.cpp support/preMatchFixture.h support/toastWatch.h
  support/squadScreen.h)
zembra_add_test(NAME screen-winPanel SCREEN SOURCES screens/match/tst_winPanel.cpp support/matchPresets.h)

# the match screen on the real window: rows, clock, half time, pace, pictures and the result
zembra_add_test(NAME screen-match SCREEN SOURCES screens/match/tst_matchScreen.cpp)

# a match end to end: the squad list, the set-up, the preparation, the match, the result, back
zembra_add_test(NAME e2e-match SCREEN SOURCES screens/match/tst_e2eMatch.cpp support/matchPresets.h TIMEOUT 240)

# the match, its preparation and its result on every shape of window, by keys, and turned mid-match
zembra_add_test(NAME screen-match-landscape SCREEN SOURCES screens/match/tst_matchLandscape.cpp support/preMatchFixture.h)

# a match from the home screen and back with the keyboard alone
zembra_add_test(NAME e2e-match-keys SCREEN SOURCES screens/match/tst_e2eMatchKeys.cpp support/matchPresets.h support/keysHome.h support/keysMatch.h)
