zembra_add_test(NAME rules-packs-catalogue SOURCES packs/tst_packCatalogue.cpp packs/oddsTables.h)
zembra_add_test(NAME rules-packs-draw SOURCES packs/tst_packDraw.cpp)
zembra_add_test(NAME rules-packs-store SOURCES packs/tst_packStore.cpp)
zembra_add_test(NAME rules-packs-pending SOURCES packs/tst_pendingPack.cpp)
# re-runs itself with --open-packs as the child that is killed
zembra_add_test(NAME rules-packs-kill SOURCES packs/tst_packKill.cpp TIMEOUT 120)
zembra_add_test(NAME rules-packs-odds SOURCES packs/tst_odds.cpp packs/oddsTables.h)
zembra_add_test(NAME screen-selectPack SCREEN SOURCES packs/tst_selectPack.cpp)
