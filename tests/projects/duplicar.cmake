target_sources(test_projects PRIVATE ${CMAKE_CURRENT_LIST_DIR}/test_duplicar.cpp)
