list(APPEND ZEMBRA_RULES_SOURCES
  club/clubRules.cpp
)
list(APPEND ZEMBRA_SCREEN_SOURCES
  club/clubPanels.cpp club/clubPanels.h
  club/clubNameScript.cpp club/clubNameScript.h
  club/MyClubController.cpp club/MyClubController.h
  club/fadingList.h
  club/FillScrollArea.cpp club/FillScrollArea.h
  club/ShowOrDelete.cpp club/ShowOrDelete.h
  club/loadSelectedPack.cpp club/loadSelectedPack.h
  club/MyPlayerController.cpp club/MyPlayerController.h
  club/FillPlayerScroll.cpp club/FillPlayerScroll.h
  club/showMyPlayerController.cpp club/showMyPlayerController.h
)
list(APPEND ZEMBRA_QML_FILES
  club/ClubNameDialog.qml
  club/ClubDialog.qml
  club/ListFade.qml
  club/SavedTile.qml
  club/SavedList.qml
  club/ZoomPanel.qml
  club/ClassTile.qml
  club/MyClub.qml
  club/ShowPacks.qml
  club/LoadSavedPack.qml
  club/MyPlayers.qml
  club/ShowMyPlayers.qml
)
