# Data layer: loading a card, a pick in a rating band, a collection page; and the cold start.
add_executable(bench_data data/bench_data.cpp)
target_link_libraries(bench_data PRIVATE zembra_rules benchmark::benchmark)
target_compile_definitions(bench_data PRIVATE ZEMBRA_BENCH_DATA_DIR="${ZEMBRA_DATA_DIR}")
set_target_properties(bench_data PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_dependencies(bench_data zembra_data)

# A bare Qt Quick window built in the same tree: the yardstick for the game's cold start.
qt_add_executable(bareWindow data/bareWindow.cpp)
target_link_libraries(bareWindow PRIVATE Qt6::Quick)
# the game's own stamp of the first frame, a header alone: the yardstick links nothing of the game
target_include_directories(bareWindow PRIVATE ${PROJECT_SOURCE_DIR}/src)
set_target_properties(bareWindow PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
configure_file(data/coldStart.sh ${CMAKE_BINARY_DIR}/bench/coldStart.sh COPYONLY)
list(APPEND ZEMBRA_BENCHES bench_data bareWindow zembra)
