# The single-byte code pages of old exchange files (850, 437, Windows-1252).
target_sources(kuvo_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/codepages.h ${CMAKE_CURRENT_LIST_DIR}/codepages.cpp
)
