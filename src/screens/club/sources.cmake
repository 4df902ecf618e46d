list(APPEND ZEMBRA_SCREEN_SOURCES
  screens/club/clubPanels.cpp
  screens/club/clubPanels.h
  screens/club/clubNameScript.cpp
  screens/club/clubNameScript.h
  screens/club/MyClubController.cpp
  screens/club/MyClubController.h
  screens/club/FillScrollArea.cpp
  screens/club/FillScrollArea.h
  screens/club/ShowOrDelete.cpp
  screens/club/ShowOrDelete.h
  screens/club/loadSelectedPack.cpp
  screens/club/loadSelectedPack.h
  screens/club/MyPlayerController.cpp
  screens/club/MyPlayerController.h
  screens/club/FillPlayerScroll.cpp
  screens/club/FillPlayerScroll.h
  screens/club/showMyPlayerController.cpp
  screens/club/showMyPlayerController.h
)

list(APPEND ZEMBRA_QML_FILES
  screens/club/ClubNameDialog.qml
  screens/club/SavedTile.qml
  screens/club/SavedList.qml
  screens/club/ClassTile.qml
  screens/club/MyClub.qml
  screens/club/ShowPacks.qml
  screens/club/LoadSavedPack.qml
  screens/club/MyPlayers.qml
  screens/club/ShowMyPlayers.qml
)
