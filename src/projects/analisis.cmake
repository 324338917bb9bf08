# The project cost analysis: its data, its window and its printout.
target_sources(kuvo_projects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tmaterialsdm.h ${CMAKE_CURRENT_LIST_DIR}/tmaterialsdm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tmaterialsform.h ${CMAKE_CURRENT_LIST_DIR}/tmaterialsform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tmaterialsforminforme.h ${CMAKE_CURRENT_LIST_DIR}/tmaterialsforminforme.cpp
)
