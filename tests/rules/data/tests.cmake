zembra_add_test(NAME rules-dbAccess SOURCES rules/data/tst_dbAccess.cpp)
zembra_add_test(NAME rules-playerController SOURCES rules/data/tst_playerController.cpp)
zembra_add_test(NAME rules-settings SOURCES rules/data/tst_settings.cpp)
zembra_add_test(NAME rules-savedFileCheck SOURCES rules/data/tst_savedFileCheck.cpp support/savedFileFixture.h)

# re-runs itself with --repair as the child that is killed
zembra_add_test(NAME rules-savedFileRepairKill SOURCES rules/data/tst_savedFileRepairKill.cpp support/savedFileFixture.h TIMEOUT 200)
zembra_add_test(NAME rules-catalogueCopy SOURCES rules/data/tst_catalogueCopy.cpp support/savedFileFixture.h)

# every action that writes the saved file, run with a disk failure at each of its writes in turn
zembra_add_test(NAME rules-writeFaults SOURCES rules/data/tst_writeFaults.cpp support/faultVfs.cpp support/faultVfs.h)

# Every action that changes the player's data, killed at random moments: the test starts the child
# program, which repeats one action through the game's own entry points, and kills it.
add_executable(zembra_killChild rules/data/killChild.cpp rules/data/killActions.cpp rules/data/killActions.h)
set_target_properties(zembra_killChild PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(zembra_killChild PRIVATE zembra_testsupport)
zembra_add_test(NAME rules-killHarness SOURCES rules/data/tst_killHarness.cpp rules/data/killActions.cpp rules/data/killActions.h TIMEOUT 600)
target_compile_definitions(test_rules_killHarness PRIVATE ZEMBRA_KILL_CHILD="$<TARGET_FILE:zembra_killChild>")
add_dependencies(test_rules_killHarness zembra_killChild)
zembra_add_test(NAME rules-shell-richText SOURCES rules/data/tst_richText.cpp)
