# The match engine without a window: 10,000 whole matches, and one match stepped minute by minute.
add_executable(bench_match match/bench_match.cpp)
target_link_libraries(bench_match PRIVATE zembra_rules benchmark::benchmark)
target_compile_definitions(bench_match PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
set_target_properties(bench_match PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
list(APPEND ZEMBRA_BENCHES bench_match)
# The match screen on the real window: frame times while the rows come and while they are scrolled.
qt_add_executable(bench_matchScreen match/bench_matchScreen.cpp)
target_link_libraries(bench_matchScreen PRIVATE zembra_screens zembra_screensplugin)
target_compile_definitions(bench_matchScreen PRIVATE ZEMBRA_BENCH_DATA_DIR="${ZEMBRA_DATA_DIR}")
set_target_properties(bench_matchScreen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_dependencies(bench_matchScreen zembra_data)
list(APPEND ZEMBRA_BENCHES bench_matchScreen)
list(APPEND ZEMBRA_SCREEN_BENCHES bench_matchScreen)
