# The match: its odds, the hand-over texts, the squads' lines, the commentary and the engine that
# plays a match minute by minute. Rules only; the screens build on them.
list(APPEND ZEMBRA_RULES_SOURCES
  rules/match/matchRules.cpp
  rules/match/matchHandOver.cpp
  rules/match/matchSquad.cpp
  rules/match/matchCommentary.cpp
  rules/match/matchEngine.cpp
  rules/match/matchResult.cpp
  rules/match/matchTactic.cpp
  rules/match/preMatchSquad.cpp
)
