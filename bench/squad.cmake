# The squad rules: rating and the chemistry pass over a full squad.
add_executable(bench_squad squad/bench_squad.cpp)
target_link_libraries(bench_squad PRIVATE zembra_rules benchmark::benchmark)
target_compile_definitions(bench_squad PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
set_target_properties(bench_squad PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
list(APPEND ZEMBRA_BENCHES bench_squad)
