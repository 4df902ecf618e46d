# the tests' own deadlines: the factor read from the environment, its default and the values refused;
# it also checks that CTest hands every test the build's factor, which it is told here on the side
zembra_add_test(NAME rules-testTimeout SOURCES support/tst_testTimeout.cpp support/waitScan.h)
set_property(TEST rules-testTimeout APPEND PROPERTY ENVIRONMENT "ZEMBRA_CONFIGURED_TIMEOUT_FACTOR=${ZEMBRA_TEST_TIMEOUT_FACTOR}")
# ... and that every wait of every test goes through it
target_compile_definitions(test_rules_testTimeout PRIVATE ZEMBRA_TESTS_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
