zembra_add_test(NAME rules-cardLooks SOURCES rules/cards/tst_cardLooks.cpp)
zembra_add_test(NAME rules-pictureServer SOURCES rules/cards/tst_pictureServer.cpp)
zembra_add_test(NAME rules-preloadedCards SOURCES rules/cards/tst_preloadedCards.cpp)
