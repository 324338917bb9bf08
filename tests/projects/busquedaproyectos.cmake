# The project search and listing, the project card and print notice, the budget-reference picker.
target_sources(test_projects PRIVATE ${CMAKE_CURRENT_LIST_DIR}/test_busquedaproyectos.cpp)
