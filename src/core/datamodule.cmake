find_library(SODIUM_LIBRARY sodium REQUIRED)
target_sources(kuvo_core PRIVATE
  toolsfile.h toolsfile.cpp
)
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/mensajes.h AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/slkuvo.h)
  target_sources(kuvo_core PRIVATE tdbkuvo.h tdbkuvo.cpp)
endif()
target_link_libraries(kuvo_core PRIVATE ${SODIUM_LIBRARY})
