zembra_add_test(NAME screen-panels SCREEN SOURCES shell/tst_panels.cpp)
zembra_add_test(NAME screen-music SCREEN SOURCES shell/tst_music.cpp)
zembra_add_test(NAME rules-shell-richText SOURCES shell/tst_richText.cpp)
zembra_add_test(NAME screen-notices SCREEN SOURCES shell/tst_notices.cpp support/toastWatch.h)
