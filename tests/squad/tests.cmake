zembra_add_test(NAME rules-squad-rating SOURCES squad/tst_squadRules.cpp)
zembra_add_test(NAME rules-squad-chemistry SOURCES squad/tst_squadChemistry.cpp)
target_compile_definitions(test_rules_squad_chemistry PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
zembra_add_test(NAME rules-squad-model SOURCES squad/tst_squadModel.cpp)
target_compile_definitions(test_rules_squad_model PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
zembra_add_test(NAME rules-squad-search SOURCES squad/tst_playerSearch.cpp)
zembra_add_test(NAME rules-squad-formations SOURCES squad/tst_formationTemplate.cpp)
target_compile_definitions(test_rules_squad_formations PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
# the same templates as the game reads them, from the resources of the screens library
zembra_add_test(NAME assets-squad-formationResources SOURCES squad/tst_formationResources.cpp LIBS zembra_screens)
target_compile_definitions(test_assets_squad_formationResources PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
# the preset opponents of this build's info19.db against the templates
zembra_add_test(NAME rules-squad-opponents SOURCES squad/tst_opponentSquads.cpp)
target_compile_definitions(test_rules_squad_opponents PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
# the squads a match is set up from: completeness, the two tables, the set-up's texts
zembra_add_test(NAME rules-squad-list SOURCES squad/tst_squadList.cpp)
# The squad editor screen with the player search and the link lines.
zembra_add_test(NAME screen-createSquad SCREEN SOURCES squad/tst_createSquad.cpp)
zembra_add_test(NAME e2e-squad SCREEN SOURCES squad/tst_e2eSquad.cpp)
zembra_add_test(NAME screen-squadBuilderMain SCREEN SOURCES squad/tst_squadBuilderMain.cpp)
zembra_add_test(NAME e2e-hostileSquadNames SCREEN SOURCES squad/tst_hostileSquadNames.cpp club/hostileNames.h club/clubScreens.h)
# the squads hub, the match set-up and the squad editor in portrait and landscape windows, by keys
zembra_add_test(NAME screen-squadLandscape SCREEN SOURCES squad/tst_squadLandscape.cpp club/clubFixture.h support/blocksOnStage.h support/controlsOnStage.h support/keysSquad.h)
# a squad built and saved from the home screen with the keyboard alone
zembra_add_test(NAME e2e-squadKeys SCREEN SOURCES squad/tst_e2eSquadKeys.cpp support/keysSquad.h)
# every catalogue name a player picks from reads whole: class tiles, the search's lists and boxes
zembra_add_test(NAME screen-namesRead SCREEN SOURCES squad/tst_namesRead.cpp club/clubFixture.h support/textsOnWindow.h support/keysSquad.h support/squadScreen.h)
zembra_add_test(NAME screen-squadKeys SCREEN SOURCES squad/tst_squadKeys.cpp support/keysHome.h support/keysSquad.h support/squadScreen.h)
