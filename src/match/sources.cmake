# The match: its odds, the hand-over texts, the squads' lines, the commentary and the engine that
# plays a match minute by minute. Rules only; the screens build on them.
list(APPEND ZEMBRA_RULES_SOURCES
  match/matchRules.cpp
  match/matchHandOver.cpp
  match/matchSquad.cpp
  match/matchCommentary.cpp
  match/matchEngine.cpp
  match/matchResult.cpp
  match/matchTactic.cpp
  match/preMatchSquad.cpp
)
# The match preparation screen "PreMatch".
list(APPEND ZEMBRA_SCREEN_SOURCES
  match/preMatchMain.cpp match/preMatchMain.h
)
list(APPEND ZEMBRA_QML_FILES
  match/PreMatch.qml
)
# The match screen: its controller, the commentary rows and their delegate.
list(APPEND ZEMBRA_SCREEN_SOURCES
  match/MatchMain.cpp match/MatchMain.h
  match/commentaryRows.cpp match/commentaryRows.h
)
list(APPEND ZEMBRA_QML_FILES
  match/Match.qml
  match/CommentaryRow.qml
  match/TacticSlider.qml
)
# The result panel after the final whistle: the score and the win's reward, paid once.
list(APPEND ZEMBRA_SCREEN_SOURCES
  match/matchResultPanel.cpp match/matchResultPanel.h
)
list(APPEND ZEMBRA_QML_FILES
  match/WinPanel.qml
)
