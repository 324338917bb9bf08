# The report preview and its print dialog.
target_sources(kuvo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tfrm_preview.h ${CMAKE_CURRENT_LIST_DIR}/tfrm_preview.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tformimpresionconfig.h ${CMAKE_CURRENT_LIST_DIR}/tformimpresionconfig.cpp
)
target_link_libraries(kuvo_core PRIVATE Qt6::PrintSupport)
