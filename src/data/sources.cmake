list(APPEND ZEMBRA_RULES_SOURCES
  data/sqliteDb.cpp
  data/dbSchema.cpp
  data/dbAccess.cpp
  data/catalogueCopy.cpp
  data/savedFileCheck.cpp
  data/savedFileSalvage.cpp
  data/devLog.cpp
  data/platform.cpp
  data/randomSource.cpp
  data/gameClock.cpp
  data/settingsStore.cpp
  data/packInventory.cpp
  data/playerController.cpp
  data/nameRules.cpp
  data/timeSource.cpp
)
