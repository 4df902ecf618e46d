# Memory over a long session through the real screens (pack openings, matches, the collection
# scrolled): resident memory early and late, and their ratio. Taps the window through the test
# support's screen harness, so it is built with the tests.
if(TARGET zembra_screentestsupport)
  qt_add_executable(bench_memory memory/bench_memory.cpp)
  target_link_libraries(bench_memory PRIVATE zembra_screentestsupport Qt6::Quick Qt6::Test)
  set_target_properties(bench_memory PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  add_dependencies(bench_memory zembra_data zembra_art)
  configure_file(memory/memory.sh ${CMAKE_BINARY_DIR}/bench/memory.sh COPYONLY)
  list(APPEND ZEMBRA_BENCHES bench_memory)
endif()
