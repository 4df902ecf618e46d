# Cards: memory of one card view showing 2,000 players in turn, and of a list of 22 cards
# refilled 100 times, in a real window (offscreen) with the bundled pictures.
qt_add_executable(bench_cards cards/bench_cards.cpp)
target_link_libraries(bench_cards PRIVATE zembra_screens zembra_screensplugin Qt6::Quick)
target_compile_definitions(bench_cards PRIVATE ZEMBRA_BENCH_DATA_DIR="${ZEMBRA_DATA_DIR}")
set_target_properties(bench_cards PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_dependencies(bench_cards zembra_data)
list(APPEND ZEMBRA_BENCHES bench_cards)
