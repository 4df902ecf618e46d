# The match: its odds and the hand-over texts. Rules only; the screens build on them.
list(APPEND ZEMBRA_RULES_SOURCES
  match/matchRules.cpp
  match/matchHandOver.cpp
)
