target_sources(kuvo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/exportarrejilla.h ${CMAKE_CURRENT_LIST_DIR}/exportarrejilla.cpp
)
