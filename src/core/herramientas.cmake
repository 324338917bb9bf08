# The core's tools of the main menu: module locks, tips and about box, footer and logos, the
# steel bar table.
target_sources(kuvo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/herramientas.h ${CMAKE_CURRENT_LIST_DIR}/herramientas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tformherramientasdesactivar.h ${CMAKE_CURRENT_LIST_DIR}/tformherramientasdesactivar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ttipform.h ${CMAKE_CURRENT_LIST_DIR}/ttipform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/taboutform.h ${CMAKE_CURRENT_LIST_DIR}/taboutform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tfrm_fuentes.h ${CMAKE_CURRENT_LIST_DIR}/tfrm_fuentes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tfrm_acero.h ${CMAKE_CURRENT_LIST_DIR}/tfrm_acero.cpp
)
