zembra_add_test(NAME screen-myClub SCREEN SOURCES screens/club/tst_myClub.cpp support/clubFixture.h support/clubScreens.h)
zembra_add_test(NAME screen-showPacks SCREEN SOURCES screens/club/tst_showPacks.cpp support/clubFixture.h support/clubScreens.h)
zembra_add_test(NAME screen-myPlayers SCREEN SOURCES screens/club/tst_myPlayers.cpp support/clubFixture.h support/clubScreens.h)
zembra_add_test(NAME e2e-club SCREEN SOURCES screens/club/tst_e2eClub.cpp support/clubFixture.h support/clubScreens.h)
zembra_add_test(NAME e2e-clubFromPacks SCREEN SOURCES screens/club/tst_e2eClubFromPacks.cpp support/clubFixture.h support/clubScreens.h)
zembra_add_test(NAME screen-clubNotices SCREEN SOURCES screens/club/tst_clubNotices.cpp support/clubFixture.h support/clubScreens.h support/toastWatch.h)
zembra_add_test(NAME screen-names SCREEN SOURCES screens/club/tst_names.cpp support/clubFixture.h support/clubScreens.h)
zembra_add_test(NAME e2e-hostileNames SCREEN SOURCES screens/club/tst_hostileNames.cpp support/hostileNames.h support/clubFixture.h support/clubScreens.h)

# the club's screens in portrait and landscape windows, and by keys alone
zembra_add_test(NAME screen-clubLandscape SCREEN SOURCES screens/club/tst_clubLandscape.cpp support/clubFixture.h support/clubScreens.h support/blocksOnStage.h support/controlsOnStage.h)
