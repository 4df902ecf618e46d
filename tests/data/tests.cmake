zembra_add_test(NAME rules-dbAccess SOURCES data/tst_dbAccess.cpp)
zembra_add_test(NAME rules-playerController SOURCES data/tst_playerController.cpp)
zembra_add_test(NAME rules-settings SOURCES data/tst_settings.cpp)
zembra_add_test(NAME screen-window SCREEN SOURCES data/tst_window.cpp)
