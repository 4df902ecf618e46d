list(APPEND ZEMBRA_RULES_SOURCES
  squad/formationTemplate.cpp
  squad/squadRules.cpp
  squad/squadChemistry.cpp
)
