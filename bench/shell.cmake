# The home screen while its pack showcase loops: the frame times, offscreen (run it on two cores:
# taskset -c 0,1 bench/bench_home).
qt_add_executable(bench_home shell/bench_home.cpp)
target_link_libraries(bench_home PRIVATE zembra_screens zembra_screensplugin Qt6::Quick)
target_compile_definitions(bench_home PRIVATE ZEMBRA_BENCH_DATA_DIR="${ZEMBRA_DATA_DIR}")
set_target_properties(bench_home PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_dependencies(bench_home zembra_data)
list(APPEND ZEMBRA_BENCHES bench_home)
list(APPEND ZEMBRA_SCREEN_BENCHES bench_home)
