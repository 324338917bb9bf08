# Run-time report columns and the company decoration of reports built in code.
target_sources(kuvo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/rutinasinforme.h ${CMAKE_CURRENT_LIST_DIR}/rutinasinforme.cpp
)
