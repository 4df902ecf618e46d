# The collection browser with a large collection: the time to show a page and the frame times
# while scrolling through it, offscreen (run it on two cores: taskset -c 0,1 bench/bench_club).
qt_add_executable(bench_club club/bench_club.cpp)
target_link_libraries(bench_club PRIVATE zembra_screens zembra_screensplugin Qt6::Quick)
target_compile_definitions(bench_club PRIVATE ZEMBRA_BENCH_DATA_DIR="${ZEMBRA_DATA_DIR}")
set_target_properties(bench_club PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_dependencies(bench_club zembra_data)
list(APPEND ZEMBRA_BENCHES bench_club)
list(APPEND ZEMBRA_SCREEN_BENCHES bench_club)
