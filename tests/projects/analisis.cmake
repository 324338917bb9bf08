# The project cost analysis: its queries, write-backs, window and printout.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_sources(test_projects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/test_analisis.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_analisis_ventana.cpp
  ${CMAKE_CURRENT_LIST_DIR}/test_analisis.h
)
target_link_libraries(test_projects PRIVATE Qt6::Test)
