list(APPEND ZEMBRA_RULES_SOURCES
  data/sqliteDb.cpp
  data/dbSchema.cpp
  data/dbAccess.cpp
  data/devLog.cpp
  data/platform.cpp
  data/randomSource.cpp
  data/gameClock.cpp
  data/settingsStore.cpp
  data/packInventory.cpp
  data/playerController.cpp
  app/timeSource.cpp
)
list(APPEND ZEMBRA_SCREEN_SOURCES
  data/transferObjectScript.cpp data/transferObjectScript.h
  data/gameSettings.cpp data/gameSettings.h
  data/loadPackOpenScene.cpp data/loadPackOpenScene.h
  data/loadStartScene.cpp data/loadStartScene.h
  data/LoadSceneBtn.cpp data/LoadSceneBtn.h
)
