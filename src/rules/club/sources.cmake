list(APPEND ZEMBRA_RULES_SOURCES
  rules/club/clubRules.cpp
)
