# Project copies: the data and index files, the KV2 zip, and their restore as a new project.
target_sources(kuvo_projects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tfrm_copiar.h ${CMAKE_CURRENT_LIST_DIR}/tfrm_copiar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/copiaformato.h ${CMAKE_CURRENT_LIST_DIR}/copiaformato.cpp
  ${CMAKE_CURRENT_LIST_DIR}/copiatabla.h ${CMAKE_CURRENT_LIST_DIR}/copiatabla.cpp)
# The table parts are SQLite files read with SQLite's own defensive settings.
target_include_directories(kuvo_projects PRIVATE ${SQLITE3_INCLUDE_DIR})
target_link_libraries(kuvo_projects PRIVATE ${SQLITE3_LIBRARY})
