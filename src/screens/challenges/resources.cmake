# The challenge layouts, compiled into the resources at ":/Sbc/Prefabs/<challenge id>.json".
file(GLOB ZEMBRA_CHALLENGE_LAYOUT_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/Sbc/Prefabs/*.json)
if(ZEMBRA_CHALLENGE_LAYOUT_FILES)
  qt_add_resources(zembra_screens "challenge_layouts" PREFIX / BASE ${PROJECT_SOURCE_DIR}/content
    FILES ${ZEMBRA_CHALLENGE_LAYOUT_FILES})
endif()
