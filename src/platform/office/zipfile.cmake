# Zip archives through libzip: entries written with AES-256, read with a password.
find_path(ZIP_INCLUDE_DIR zip.h REQUIRED)
find_library(ZIP_LIBRARY zip REQUIRED)
target_sources(kuvo_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/zipfile.h ${CMAKE_CURRENT_LIST_DIR}/zipfile.cpp
)
target_include_directories(kuvo_platform PRIVATE ${ZIP_INCLUDE_DIR})
target_link_libraries(kuvo_platform PRIVATE ${ZIP_LIBRARY})
