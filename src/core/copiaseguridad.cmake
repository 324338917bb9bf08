# Whole-database copies of the main menu, and the files the program ships.
target_sources(kuvo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/copiaseguridad.h ${CMAKE_CURRENT_LIST_DIR}/copiaseguridad.cpp)
include(${CMAKE_CURRENT_LIST_DIR}/datosprograma.cmake)
