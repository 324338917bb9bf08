# Labels, envelopes and the mail merge of the master files; the price regulation.
target_sources(kuvo_projects PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/combinarcorrespondencia.h ${CMAKE_CURRENT_SOURCE_DIR}/combinarcorrespondencia.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tformlistetiquetas.h ${CMAKE_CURRENT_SOURCE_DIR}/tformlistetiquetas.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/regulacionprecios.h ${CMAKE_CURRENT_SOURCE_DIR}/regulacionprecios.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tfrm_precios.h ${CMAKE_CURRENT_SOURCE_DIR}/tfrm_precios.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tformregulaconvenioymateriales.h ${CMAKE_CURRENT_SOURCE_DIR}/tformregulaconvenioymateriales.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/modulosregulacion.h ${CMAKE_CURRENT_SOURCE_DIR}/modulosregulacion.cpp)
