# Whole-project operations: duplicate as a phase or into another currency, and deletion.
target_sources(kuvo_projects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/duplicarproyecto.h ${CMAKE_CURRENT_LIST_DIR}/duplicarproyecto.cpp
  ${CMAKE_CURRENT_LIST_DIR}/eliminarproyecto.h ${CMAKE_CURRENT_LIST_DIR}/eliminarproyecto.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tfrm_fases.h ${CMAKE_CURRENT_LIST_DIR}/tfrm_fases.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tfrm_monedas.h ${CMAKE_CURRENT_LIST_DIR}/tfrm_monedas.cpp)
