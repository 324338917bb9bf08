list(APPEND KUVO_REPORT_TEST_SOURCES reportfixture.h test_expression.cpp test_layout.cpp test_columns.cpp)
