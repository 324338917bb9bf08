# Labour agreements, countries and currencies; the dialog tests type and click with QTest.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_sources(test_projects PRIVATE ${CMAKE_CURRENT_LIST_DIR}/test_convenios.cpp)
target_link_libraries(test_projects PRIVATE Qt6::Test)
