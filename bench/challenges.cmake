# Reward rules: reading reward lists and a whole grant on the saved file.
add_executable(bench_rewards challenges/bench_rewards.cpp)
target_link_libraries(bench_rewards PRIVATE zembra_rules benchmark::benchmark)
target_compile_definitions(bench_rewards PRIVATE ZEMBRA_BENCH_DATA_DIR="${ZEMBRA_DATA_DIR}")
set_target_properties(bench_rewards PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_dependencies(bench_rewards zembra_data)
list(APPEND ZEMBRA_BENCHES bench_rewards)
# Judging a challenge: every objective against a full squad, the objectives list, a layout read.
add_executable(bench_sbcRules challenges/bench_sbcRules.cpp)
target_link_libraries(bench_sbcRules PRIVATE zembra_rules benchmark::benchmark)
target_compile_definitions(bench_sbcRules PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
set_target_properties(bench_sbcRules PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
list(APPEND ZEMBRA_BENCHES bench_sbcRules)
