# The squad editor screen "CreateSquad": its controllers, the player search and their QML.
list(APPEND ZEMBRA_SCREEN_SOURCES
  screens/squad/squadTypes.h
  screens/squad/squadGauges.cpp
  screens/squad/squadGauges.h
  screens/squad/squadBuilderCreate.cpp
  screens/squad/squadBuilderCreate.h
  screens/squad/squadController.cpp
  screens/squad/squadController.h
  screens/squad/LineRendererScript.cpp
  screens/squad/LineRendererScript.h
  screens/squad/searchFilter.cpp
  screens/squad/searchFilter.h
  screens/squad/playerChooserScript.cpp
  screens/squad/playerChooserScript.h
  screens/squad/FillSquadPlayerScroll.cpp
  screens/squad/FillSquadPlayerScroll.h
  screens/squad/squadBuilderMain.cpp
  screens/squad/squadBuilderMain.h
)

list(APPEND ZEMBRA_QML_FILES
  screens/squad/CreateSquad.qml
  screens/squad/FormationInstance.qml
  screens/squad/SquadSlot.qml
  screens/squad/LinkLines.qml
  screens/squad/Gauge.qml
  screens/squad/Pitch.qml
  screens/squad/FilterBox.qml
  screens/squad/PlayerChooser.qml
  screens/squad/SquadBuilderMain.qml
  screens/squad/MatchSetupDialog.qml
  screens/squad/SquadFigures.qml
)
