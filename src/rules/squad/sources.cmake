list(APPEND ZEMBRA_RULES_SOURCES
  rules/squad/formationTemplate.cpp
  rules/squad/squadRules.cpp
  rules/squad/squadChemistry.cpp
  rules/squad/squadModel.cpp
  rules/squad/playerSearch.cpp
  rules/squad/squadList.cpp
)
