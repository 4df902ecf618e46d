list(APPEND ZEMBRA_RULES_SOURCES
  rules/data/sqliteDb.cpp
  rules/data/dbSchema.cpp
  rules/data/dbAccess.cpp
  rules/data/catalogueCopy.cpp
  rules/data/savedFileCheck.cpp
  rules/data/savedFileSalvage.cpp
  rules/data/devLog.cpp
  rules/data/platform.cpp
  rules/data/randomSource.cpp
  rules/data/gameClock.cpp
  rules/data/settingsStore.cpp
  rules/data/packInventory.cpp
  rules/data/playerController.cpp
  rules/data/nameRules.cpp
  rules/data/timeSource.cpp
)

list(APPEND ZEMBRA_RULES_SOURCES
  rules/data/richText.cpp
)
