# The report preview; its print tests read the printed PDF back.
list(APPEND KUVO_CORE_TEST_SOURCES test_preview.cpp)
find_package(Qt6 REQUIRED COMPONENTS Pdf Test)
cmake_language(DEFER CALL target_link_libraries test_core PRIVATE Qt6::Pdf Qt6::Test)
