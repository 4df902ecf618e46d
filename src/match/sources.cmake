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
)
