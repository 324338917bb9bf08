# The project record window: its rules, its list, the hourly-price carry-over, its copies, agreements and
# whole-project operations.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_sources(test_projects PRIVATE ${CMAKE_CURRENT_LIST_DIR}/test_perfil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_perfil_precios.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_perfil_copias.cpp ${CMAKE_CURRENT_LIST_DIR}/test_perfil_acciones.cpp
  ${CMAKE_CURRENT_LIST_DIR}/perfilfixture.h)
target_link_libraries(test_projects PRIVATE Qt6::Test)
