list(APPEND KUVO_CORE_TEST_SOURCES
  test_settings_progreso.cpp
  test_settings_configuracion.cpp
  test_settings_empresa.cpp
  test_settings_multiusuario.cpp
)
