zembra_add_test(NAME assets-art SOURCES art/tst_art.cpp LIBS zembra_screens Qt6::Gui)
target_compile_definitions(test_assets_art PRIVATE ZEMBRA_ART_DIR="${ZEMBRA_GEN_DIR}/CardLooks"
  ZEMBRA_PICTURES_DIR="${ZEMBRA_DATA_DIR}/pictures" ZEMBRA_MAKE_ART="$<TARGET_FILE:makeArt>")
add_dependencies(test_assets_art zembra_art makeArt)
