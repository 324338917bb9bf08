# Labour agreements, countries and currencies: the windows, the agreement report and the rows
# the program ships.
target_sources(kuvo_projects PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tablasinclave.h ${CMAKE_CURRENT_LIST_DIR}/tablasinclave.cpp
  ${CMAKE_CURRENT_LIST_DIR}/botonesedicion.h ${CMAKE_CURRENT_LIST_DIR}/botonesedicion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tfrm_paises.h ${CMAKE_CURRENT_LIST_DIR}/tfrm_paises.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tfrm_zonas.h ${CMAKE_CURRENT_LIST_DIR}/tfrm_zonas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tconvenimobrarpt.h ${CMAKE_CURRENT_LIST_DIR}/tconvenimobrarpt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/datosentregadosconvenios.h ${CMAKE_CURRENT_LIST_DIR}/datosentregadosconvenios.cpp
)
