list(APPEND KUVO_CORE_TEST_SOURCES
  modulocoretest.h
  test_tdmconversornumeros.cpp
  test_tdatabasedm.cpp
  test_tdbkuvolineas.cpp
  test_tdbkuvocopias.cpp
)
