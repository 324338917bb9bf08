list(APPEND KUVO_CORE_TEST_SOURCES
  test_lib_slkuvo.cpp
  test_lib_mensajes.cpp
  test_lib_dialogos.cpp
  test_lib_formatoscodigo.cpp
  test_estiloskuvo.cpp
  test_lib_funciones.cpp
  test_lib_registro.cpp
)
# The dialog tests click with QTest; test_core is defined after every source list is in.
find_package(Qt6 REQUIRED COMPONENTS Test)
cmake_language(DEFER CALL target_link_libraries test_core PRIVATE Qt6::Test)
