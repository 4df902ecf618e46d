zembra_add_test(NAME rules-club-rules SOURCES club/tst_clubRules.cpp club/clubFixture.h)
# re-runs itself with --reset-club as the child that is killed
zembra_add_test(NAME rules-club-resetKill SOURCES club/tst_clubResetKill.cpp club/clubFixture.h TIMEOUT 200)
zembra_add_test(NAME screen-myClub SCREEN SOURCES club/tst_myClub.cpp club/clubFixture.h club/clubScreens.h)
zembra_add_test(NAME screen-showPacks SCREEN SOURCES club/tst_showPacks.cpp club/clubFixture.h club/clubScreens.h)
zembra_add_test(NAME screen-myPlayers SCREEN SOURCES club/tst_myPlayers.cpp club/clubFixture.h club/clubScreens.h)
zembra_add_test(NAME e2e-club SCREEN SOURCES club/tst_e2eClub.cpp club/clubFixture.h club/clubScreens.h)
zembra_add_test(NAME e2e-clubFromPacks SCREEN SOURCES club/tst_e2eClubFromPacks.cpp club/clubFixture.h club/clubScreens.h)
zembra_add_test(NAME screen-zoomPanel SCREEN SOURCES club/tst_zoomPanel.cpp club/clubFixture.h club/clubScreens.h)
