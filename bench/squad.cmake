# The squad rules: rating and the chemistry pass over a full squad.
add_executable(bench_squad squad/bench_squad.cpp)
target_link_libraries(bench_squad PRIVATE zembra_rules benchmark::benchmark)
target_compile_definitions(bench_squad PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
set_target_properties(bench_squad PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
list(APPEND ZEMBRA_BENCHES bench_squad)
# Frame times of the squad editor screen: 23 link lines, and the search strip scrolling.
add_executable(bench_createSquadFrames squad/bench_createSquadFrames.cpp)
target_link_libraries(bench_createSquadFrames PRIVATE zembra_screens zembra_screensplugin)
target_compile_definitions(bench_createSquadFrames PRIVATE ZEMBRA_DATA_DIR="${ZEMBRA_DATA_DIR}")
set_target_properties(bench_createSquadFrames PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
list(APPEND ZEMBRA_BENCHES bench_createSquadFrames)
# The player search tapped again and again: the frame of the tap and the frames until its ten cards show.
add_executable(bench_playerSearch squad/bench_playerSearch.cpp)
target_link_libraries(bench_playerSearch PRIVATE zembra_screens zembra_screensplugin Qt6::Quick)
target_compile_definitions(bench_playerSearch PRIVATE ZEMBRA_DATA_DIR="${ZEMBRA_DATA_DIR}")
set_target_properties(bench_playerSearch PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
list(APPEND ZEMBRA_BENCHES bench_playerSearch)
