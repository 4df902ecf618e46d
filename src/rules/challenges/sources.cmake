# Squad-building challenges: the objectives and their judging, the challenge layouts.
list(APPEND ZEMBRA_RULES_SOURCES
  rules/challenges/sbcObjectives.cpp
  rules/challenges/sbcRules.cpp
  rules/challenges/challengeLayout.cpp
  rules/challenges/sbcSubmit.cpp
)

# The challenge list: the catalogue's three levels, the sub-category completions.
list(APPEND ZEMBRA_RULES_SOURCES
  rules/challenges/sbcCatalogue.cpp
)
