# Project copies: written, restored, and refused when they are not sound; the hostile archives
# and parts are made with libzip and SQLite themselves.
target_sources(test_projects PRIVATE ${CMAKE_CURRENT_LIST_DIR}/test_copias.cpp)
target_include_directories(test_projects PRIVATE ${SQLITE3_INCLUDE_DIR})
target_link_libraries(test_projects PRIVATE ${ZIP_LIBRARY} ${SQLITE3_LIBRARY})
