# the same templates as the game reads them, from the resources of the screens library
zembra_add_test(NAME assets-squad-formationResources SOURCES screens/squad/tst_formationResources.cpp LIBS zembra_screens)
target_compile_definitions(test_assets_squad_formationResources PRIVATE ZEMBRA_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")

# The squad editor screen with the player search and the link lines.
zembra_add_test(NAME screen-createSquad SCREEN SOURCES screens/squad/tst_createSquad.cpp)
zembra_add_test(NAME e2e-squad SCREEN SOURCES screens/squad/tst_e2eSquad.cpp)
zembra_add_test(NAME screen-squadBuilderMain SCREEN SOURCES screens/squad/tst_squadBuilderMain.cpp)
zembra_add_test(NAME e2e-hostileSquadNames SCREEN SOURCES screens/squad/tst_hostileSquadNames.cpp support/hostileNames.h support/clubScreens.h)

# the squads hub, the match set-up and the squad editor in portrait and landscape windows, by keys
zembra_add_test(NAME screen-squadLandscape SCREEN SOURCES screens/squad/tst_squadLandscape.cpp support/clubFixture.h support/blocksOnStage.h support/controlsOnStage.h support/keysSquad.h)

# a squad built and saved from the home screen with the keyboard alone
zembra_add_test(NAME e2e-squadKeys SCREEN SOURCES screens/squad/tst_e2eSquadKeys.cpp support/keysSquad.h)

# every catalogue name a player picks from reads whole: class tiles, the search's lists and boxes
zembra_add_test(NAME screen-namesRead SCREEN SOURCES screens/squad/tst_namesRead.cpp support/clubFixture.h support/textsOnWindow.h support/keysSquad.h support/squadScreen.h)
zembra_add_test(NAME screen-squadKeys SCREEN SOURCES screens/squad/tst_squadKeys.cpp support/keysHome.h support/keysSquad.h support/squadScreen.h)
