# Reward rules: reading reward lists and a whole grant on the saved file.
add_executable(bench_rewards challenges/bench_rewards.cpp)
target_link_libraries(bench_rewards PRIVATE zembra_rules benchmark::benchmark)
target_compile_definitions(bench_rewards PRIVATE ZEMBRA_BENCH_DATA_DIR="${ZEMBRA_DATA_DIR}")
set_target_properties(bench_rewards PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_dependencies(bench_rewards zembra_data)
list(APPEND ZEMBRA_BENCHES bench_rewards)
