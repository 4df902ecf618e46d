zembra_add_test(NAME rules-packs-catalogue SOURCES packs/tst_packCatalogue.cpp packs/oddsTables.h)
zembra_add_test(NAME rules-packs-draw SOURCES packs/tst_packDraw.cpp)
zembra_add_test(NAME rules-packs-store SOURCES packs/tst_packStore.cpp)
zembra_add_test(NAME rules-packs-pending SOURCES packs/tst_pendingPack.cpp)
zembra_add_test(NAME rules-packs-results SOURCES packs/tst_packResults.cpp)
# re-runs itself with --open-packs as the child that is killed
zembra_add_test(NAME rules-packs-kill SOURCES packs/tst_packKill.cpp TIMEOUT 120)
zembra_add_test(NAME rules-packs-odds SOURCES packs/tst_odds.cpp packs/oddsTables.h)
zembra_add_test(NAME screen-selectPack SCREEN SOURCES packs/tst_selectPack.cpp)
zembra_add_test(NAME screen-packOpener SOURCES packs/tst_packOpener.cpp support/toastWatch.h SCREEN)
zembra_add_test(NAME screen-showPlayers SOURCES packs/tst_showPlayers.cpp SCREEN)
zembra_add_test(NAME e2e-packOpening SOURCES packs/tst_e2ePackOpening.cpp SCREEN)
# re-runs itself with --first-start (killed after the tear) and --next-start
zembra_add_test(NAME e2e-packRestart SOURCES packs/tst_e2ePackRestart.cpp SCREEN TIMEOUT 120)
