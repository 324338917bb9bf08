target_sources(test_projects PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/test_etiquetas.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/test_regulacion.cpp)
