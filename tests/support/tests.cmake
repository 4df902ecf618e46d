# the tests' own deadlines: the factor read from the environment, its default and the values refused;
# it also checks that CTest hands every test the build's factor, which it is told here on the side
zembra_add_test(NAME rules-testTimeout SOURCES support/tst_testTimeout.cpp support/waitScan.h)
set_property(TEST rules-testTimeout APPEND PROPERTY ENVIRONMENT "ZEMBRA_CONFIGURED_TIMEOUT_FACTOR=${ZEMBRA_TEST_TIMEOUT_FACTOR}")

# ... and that every wait of every test goes through it
target_compile_definitions(test_rules_testTimeout PRIVATE ZEMBRA_TESTS_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")

# The layers of src/: the real tree passes the build's own check, and small trees that break it are
# refused with the reason (a GUI header in a rules header that has no source file, a rule reaching
# up to the screens, an include not written from the top of the tree).
add_test(NAME rules-layers COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}/src "-DORDER=${ZEMBRA_LAYER_ORDER}"
  "-DFORBIDDEN=${ZEMBRA_GUI_INCLUDE_DIRS}" -P ${PROJECT_SOURCE_DIR}/cmake/checkLayers.cmake)
foreach(broken gui quick upward unwritten)
  add_test(NAME rules-layers-refuses-${broken} COMMAND ${CMAKE_COMMAND}
    -DROOT=${CMAKE_CURRENT_SOURCE_DIR}/support/layers/${broken} "-DORDER=rules/data|rules/packs|ui"
    "-DFORBIDDEN=${ZEMBRA_GUI_INCLUDE_DIRS}" -P ${PROJECT_SOURCE_DIR}/cmake/checkLayers.cmake)
endforeach()
set_tests_properties(rules-layers-refuses-gui PROPERTIES
  PASS_REGULAR_EXPRESSION "rules/data/colours.h: QtGui/QColor: the rules may use only QtCore and SQLite"
  FAIL_REGULAR_EXPRESSION "screenColours")
set_tests_properties(rules-layers-refuses-quick PROPERTIES
  PASS_REGULAR_EXPRESSION "rules/data/itemSize.h: QQuickItem: the rules may use only QtCore and SQLite")
set_tests_properties(rules-layers-refuses-upward PROPERTIES
  PASS_REGULAR_EXPRESSION "rules/packs/packNotice.cpp: includes \"ui/notice.h\": rules/packs may not reach up to ui")
set_tests_properties(rules-layers-refuses-unwritten PROPERTIES
  PASS_REGULAR_EXPRESSION "rules/data/clock.cpp: includes \"clock.h\": write it from the top of the tree")

# docs/names.md stays true to the tree: each name it explains is found in the folder it gives, and a
# page that has fallen behind its tree (a class moved away, a header holding another class) is refused.
add_test(NAME rules-namesPage COMMAND ${CMAKE_COMMAND} -DNAMES=${PROJECT_SOURCE_DIR}/docs/names.md
  -DROOT=${PROJECT_SOURCE_DIR}/src -P ${PROJECT_SOURCE_DIR}/cmake/checkNames.cmake)
add_test(NAME rules-namesPage-refuses-stale COMMAND ${CMAKE_COMMAND} -DNAMES=${CMAKE_CURRENT_SOURCE_DIR}/support/names/names.md
  -DROOT=${CMAKE_CURRENT_SOURCE_DIR}/support/names/src -P ${PROJECT_SOURCE_DIR}/cmake/checkNames.cmake)
set_tests_properties(rules-namesPage-refuses-stale PROPERTIES
  PASS_REGULAR_EXPRESSION "packScript: no ui/packScript.h nor ui/PackScript.qml\n *music: ui/music.h does not declare it\n"
  FAIL_REGULAR_EXPRESSION "windowShow:|FadeIn:")
