list(APPEND KUVO_REPORT_TEST_SOURCES test_export.cpp test_printing.cpp)
