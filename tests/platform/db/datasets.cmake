list(APPEND KUVO_DB_TEST_SOURCES
  test_dataset_support.h
  test_dataset_read.cpp
  test_dataset_edit.cpp
  test_dataset_model.cpp
  test_dataset_keyless.cpp
  test_dataset_sources.cpp
)
