# Exports of laid-out documents (PDF, HTML, .xlsx, text, pictures) and their printing.
target_sources(kuvo_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/export.h ${CMAKE_CURRENT_LIST_DIR}/export.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printing.h ${CMAKE_CURRENT_LIST_DIR}/printing.cpp
)
