# The match preparation screen "PreMatch".
list(APPEND ZEMBRA_SCREEN_SOURCES
  screens/match/preMatchMain.cpp
  screens/match/preMatchMain.h
)

list(APPEND ZEMBRA_QML_FILES
  screens/match/PreMatch.qml
)

# The match screen: its controller, the commentary rows and their delegate.
list(APPEND ZEMBRA_SCREEN_SOURCES
  screens/match/MatchMain.cpp
  screens/match/MatchMain.h
  screens/match/commentaryRows.cpp
  screens/match/commentaryRows.h
)

list(APPEND ZEMBRA_QML_FILES
  screens/match/Match.qml
  screens/match/CommentaryRow.qml
  screens/match/TacticSlider.qml
)

# The result panel after the final whistle: the score and the win's reward, paid once.
list(APPEND ZEMBRA_SCREEN_SOURCES
  screens/match/matchResultPanel.cpp
  screens/match/matchResultPanel.h
)

list(APPEND ZEMBRA_QML_FILES
  screens/match/WinPanel.qml
)
