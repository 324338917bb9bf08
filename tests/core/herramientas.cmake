list(APPEND KUVO_CORE_TEST_SOURCES
  test_datapacket.cpp
  test_tfrm_acero.cpp
  test_herramientas.cpp
)
