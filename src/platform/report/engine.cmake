# The engine: the report model, its expression language, the layout into documents and the
# run-time column helpers.
target_sources(kuvo_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/expression.h ${CMAKE_CURRENT_LIST_DIR}/expression.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report.h ${CMAKE_CURRENT_LIST_DIR}/report.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layout.h ${CMAKE_CURRENT_LIST_DIR}/layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/columns.h ${CMAKE_CURRENT_LIST_DIR}/columns.cpp
)
