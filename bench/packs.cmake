# Pack rules: the draw of a pack on the full catalogue, its best card, a whole inventory opening.
add_executable(bench_packs packs/bench_packs.cpp)
target_link_libraries(bench_packs PRIVATE zembra_rules benchmark::benchmark)
target_compile_definitions(bench_packs PRIVATE ZEMBRA_BENCH_DATA_DIR="${ZEMBRA_DATA_DIR}")
set_target_properties(bench_packs PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_dependencies(bench_packs zembra_data)
list(APPEND ZEMBRA_BENCHES bench_packs)

# The pack screens on the real window: frame times of the tear-and-reveal and of a 16-card result.
qt_add_executable(bench_packScreens packs/bench_packScreens.cpp)
target_link_libraries(bench_packScreens PRIVATE zembra_screens zembra_screensplugin)
target_compile_definitions(bench_packScreens PRIVATE ZEMBRA_BENCH_DATA_DIR="${ZEMBRA_DATA_DIR}")
set_target_properties(bench_packScreens PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_dependencies(bench_packScreens zembra_data)
list(APPEND ZEMBRA_BENCHES bench_packScreens)
list(APPEND ZEMBRA_SCREEN_BENCHES bench_packScreens)
