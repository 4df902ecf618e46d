zembra_add_test(NAME screen-selectPack SCREEN SOURCES screens/packs/tst_selectPack.cpp)
zembra_add_test(NAME screen-packOpener SOURCES screens/packs/tst_packOpener.cpp support/toastWatch.h SCREEN)
zembra_add_test(NAME screen-showPlayers SOURCES screens/packs/tst_showPlayers.cpp SCREEN)
zembra_add_test(NAME e2e-packOpening SOURCES screens/packs/tst_e2ePackOpening.cpp SCREEN)

# re-runs itself with --first-start (killed after the tear) and --next-start
zembra_add_test(NAME e2e-packRestart SOURCES screens/packs/tst_e2ePackRestart.cpp SCREEN TIMEOUT 120)
zembra_add_test(NAME screen-packsShapes SCREEN SOURCES screens/packs/tst_packsShapes.cpp support/addressCatcher.h support/blocksOnStage.h support/accessibleControls.h)
zembra_add_test(NAME e2e-keysPacks SCREEN SOURCES screens/packs/tst_e2eKeysPacks.cpp support/keysHome.h support/keysPacks.h)
