# The project list's search and listing, the project card and print notice, and the
# budget-reference picker.
target_sources(kuvo_projects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tformfichaproyectobuscar.h ${CMAKE_CURRENT_LIST_DIR}/tformfichaproyectobuscar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tformlistfichaproyectobuscar.h ${CMAKE_CURRENT_LIST_DIR}/tformlistfichaproyectobuscar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tflist_perfil.h ${CMAKE_CURRENT_LIST_DIR}/tflist_perfil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tfrm_imprimir.h ${CMAKE_CURRENT_LIST_DIR}/tfrm_imprimir.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tformseleccionrefproyecto.h ${CMAKE_CURRENT_LIST_DIR}/tformseleccionrefproyecto.cpp)
