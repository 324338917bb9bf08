# Workbook readers: .xlsx through libzip and Qt's XML reader, .xls through freexl.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FREEXL REQUIRED IMPORTED_TARGET GLOBAL freexl)
target_sources(kuvo_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/workbook.h ${CMAKE_CURRENT_LIST_DIR}/workbook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xlsxreader.cpp ${CMAKE_CURRENT_LIST_DIR}/xlsreader.cpp
)
target_link_libraries(kuvo_platform PRIVATE PkgConfig::FREEXL)
