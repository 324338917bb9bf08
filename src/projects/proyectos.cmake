# The project record window and its module registration.
target_sources(kuvo_projects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tfrm_perfil.h ${CMAKE_CURRENT_LIST_DIR}/tfrm_perfil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tfrm_perfil_listado.h ${CMAKE_CURRENT_LIST_DIR}/tfrm_perfil_listado.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tfrm_perfil_precios.h ${CMAKE_CURRENT_LIST_DIR}/tfrm_perfil_precios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tfrm_perfil_observaciones.h ${CMAKE_CURRENT_LIST_DIR}/tfrm_perfil_observaciones.cpp
  ${CMAKE_CURRENT_LIST_DIR}/modulosproyectos.h ${CMAKE_CURRENT_LIST_DIR}/modulosproyectos.cpp)
