if(EXISTS ${PROJECT_SOURCE_DIR}/src/core/mensajes.h AND EXISTS ${PROJECT_SOURCE_DIR}/src/core/slkuvo.h)
  list(APPEND KUVO_CORE_TEST_SOURCES test_tdbkuvo.cpp tdbkuvofixture.h)
endif()
