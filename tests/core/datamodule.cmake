list(APPEND KUVO_CORE_TEST_SOURCES test_tdbkuvo.cpp tdbkuvofixture.h test_rutinasdatos.cpp)
