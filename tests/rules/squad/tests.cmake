zembra_add_test(NAME rules-squad-rating SOURCES rules/squad/tst_squadRules.cpp)
zembra_add_test(NAME rules-squad-chemistry SOURCES rules/squad/tst_squadChemistry.cpp)
target_compile_definitions(test_rules_squad_chemistry PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
zembra_add_test(NAME rules-squad-model SOURCES rules/squad/tst_squadModel.cpp)
target_compile_definitions(test_rules_squad_model PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
zembra_add_test(NAME rules-squad-search SOURCES rules/squad/tst_playerSearch.cpp)
zembra_add_test(NAME rules-squad-formations SOURCES rules/squad/tst_formationTemplate.cpp)
target_compile_definitions(test_rules_squad_formations PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")

# the preset opponents of this build's info19.db against the templates
zembra_add_test(NAME rules-squad-opponents SOURCES rules/squad/tst_opponentSquads.cpp)
target_compile_definitions(test_rules_squad_opponents PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")

# the squads a match is set up from: completeness, the two tables, the set-up's texts
zembra_add_test(NAME rules-squad-list SOURCES rules/squad/tst_squadList.cpp)
