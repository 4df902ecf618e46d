# The formation templates, compiled into the resources at ":/Formations/<name>.json".
file(GLOB ZEMBRA_FORMATION_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/Formations/*.json)
if(ZEMBRA_FORMATION_FILES)
  qt_add_resources(zembra_screens "formations" PREFIX / BASE ${PROJECT_SOURCE_DIR}/content
    FILES ${ZEMBRA_FORMATION_FILES})
endif()
