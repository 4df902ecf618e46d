# the notices of a delete, a rename and a squad save the disk refuses
zembra_add_test(NAME screen-writeFaultNotices SCREEN SOURCES ui/tst_writeFaultNotices.cpp support/faultVfs.cpp support/faultVfs.h support/toastWatch.h)
zembra_add_test(NAME screen-panels SCREEN SOURCES ui/tst_panels.cpp)
zembra_add_test(NAME screen-music SCREEN SOURCES ui/tst_music.cpp)
zembra_add_test(NAME screen-musicHeld SCREEN SOURCES ui/tst_musicHeld.cpp)
zembra_add_test(NAME screen-notices SCREEN SOURCES ui/tst_notices.cpp support/toastWatch.h)

# a screen's own settings writes: only a change is written, and a refused one is told
zembra_add_test(NAME screen-screenWrites SCREEN SOURCES ui/tst_screenWrites.cpp support/faultVfs.cpp support/faultVfs.h)

# the first frame's time is taken at its swap, ahead of the work queued for it
zembra_add_test(NAME screen-frameStamp SCREEN SOURCES ui/tst_frameStamp.cpp)
