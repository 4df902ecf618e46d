zembra_add_test(NAME rules-dbAccess SOURCES data/tst_dbAccess.cpp)
zembra_add_test(NAME rules-playerController SOURCES data/tst_playerController.cpp)
zembra_add_test(NAME rules-settings SOURCES data/tst_settings.cpp)
zembra_add_test(NAME screen-window SCREEN SOURCES data/tst_window.cpp)
zembra_add_test(NAME rules-savedFileCheck SOURCES data/tst_savedFileCheck.cpp data/savedFileFixture.h)
# re-runs itself with --repair as the child that is killed
zembra_add_test(NAME rules-savedFileRepairKill SOURCES data/tst_savedFileRepairKill.cpp data/savedFileFixture.h TIMEOUT 200)
zembra_add_test(NAME rules-catalogueCopy SOURCES data/tst_catalogueCopy.cpp data/savedFileFixture.h)
zembra_add_test(NAME screen-damagedStart SCREEN SOURCES data/tst_damagedStart.cpp data/savedFileFixture.h)
# every action that writes the saved file, run with a disk failure at each of its writes in turn
zembra_add_test(NAME rules-writeFaults SOURCES data/tst_writeFaults.cpp support/faultVfs.cpp support/faultVfs.h)
# Every action that changes the player's data, killed at random moments: the test starts the child
# program, which repeats one action through the game's own entry points, and kills it.
add_executable(zembra_killChild data/killChild.cpp data/killActions.cpp data/killActions.h)
set_target_properties(zembra_killChild PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(zembra_killChild PRIVATE zembra_testsupport)
zembra_add_test(NAME rules-killHarness SOURCES data/tst_killHarness.cpp data/killActions.cpp data/killActions.h TIMEOUT 600)
target_compile_definitions(test_rules_killHarness PRIVATE ZEMBRA_KILL_CHILD="$<TARGET_FILE:zembra_killChild>")
add_dependencies(test_rules_killHarness zembra_killChild)
# the notices of a delete, a rename and a squad save the disk refuses
zembra_add_test(NAME screen-writeFaultNotices SCREEN SOURCES data/tst_writeFaultNotices.cpp support/faultVfs.cpp support/faultVfs.h support/toastWatch.h)
zembra_add_test(NAME e2e-hostileCatalogue SCREEN SOURCES data/tst_hostileCatalogue.cpp club/clubFixture.h)
# every screen walked by taps on a folder the game may not write and on a full disk
zembra_add_test(NAME e2e-failingDisk SCREEN SOURCES data/tst_failingDisk.cpp support/faultVfs.cpp support/faultVfs.h support/playerWithoutRights.h support/toastWatch.h TIMEOUT 600)
