list(APPEND ZEMBRA_RULES_SOURCES
  squad/formationTemplate.cpp
  squad/squadRules.cpp
  squad/squadChemistry.cpp
  squad/squadModel.cpp
  squad/playerSearch.cpp
  squad/squadList.cpp
)
# The squad editor screen "CreateSquad": its controllers, the player search and their QML.
list(APPEND ZEMBRA_SCREEN_SOURCES
  squad/squadTypes.h
  squad/squadBuilderCreate.cpp squad/squadBuilderCreate.h
  squad/squadController.cpp squad/squadController.h
  squad/LineRendererScript.cpp squad/LineRendererScript.h
  squad/searchFilter.cpp squad/searchFilter.h
  squad/playerChooserScript.cpp squad/playerChooserScript.h
  squad/FillSquadPlayerScroll.cpp squad/FillSquadPlayerScroll.h
  squad/squadBuilderMain.cpp squad/squadBuilderMain.h
)
list(APPEND ZEMBRA_QML_FILES
  squad/CreateSquad.qml
  squad/FormationInstance.qml
  squad/SquadSlot.qml
  squad/LinkLines.qml
  squad/Gauge.qml
  squad/Pitch.qml
  squad/FilterBox.qml
  squad/PlayerChooser.qml
  squad/SquadBuilderMain.qml
  squad/MatchSetupDialog.qml
  squad/SquadFigures.qml
)
