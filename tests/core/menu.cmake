list(APPEND KUVO_CORE_TEST_SOURCES
  test_menu.cpp
  test_tfsendfax.cpp
)
