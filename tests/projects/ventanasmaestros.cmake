# The master-file windows, their searches and listings.
target_sources(test_projects PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ventanasfixture.h
  ${CMAKE_CURRENT_LIST_DIR}/test_busquedasmaestros.cpp ${CMAKE_CURRENT_LIST_DIR}/test_ventanasmaestros.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_listadosmaestros.cpp)
