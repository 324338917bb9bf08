find_library(SODIUM_LIBRARY sodium REQUIRED)
target_sources(kuvo_core PRIVATE
  tdbkuvo.h tdbkuvo.cpp
  toolsfile.h toolsfile.cpp
  rutinasdatos.h rutinasdatos.cpp
  actualizaresquema.h actualizaresquema.cpp
  recalculo.cpp
)
target_link_libraries(kuvo_core PRIVATE ${SODIUM_LIBRARY})
