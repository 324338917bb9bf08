# What the program ships, by path under data/: installed into the program folder at start when
# missing (never over a file that exists). A new shipped file (logos, tips, templates) is added
# to this list.
set(KUVO_DATOS_PROGRAMA
  "LogoEmpresa.jpg"
  "LogoRecibo.jpg"
  "Archivos/SabiaQue.xml"
  "Manual.doc"
  "Documentos/Contrato Compraventa.doc"
  "Documentos/Contrato Construccion.doc"
  "Documentos/Contrato Cooperativa.doc"
  "Documentos/Ley de Colegios Profesionales.doc"
  "Documentos/Ley de Contratacion.doc"
  "Documentos/Ley de Ordenacion de la Edificacion.doc"
  "Documentos/Ley de Seguridad y Salud.doc"
  "Documentos/Pliego Condiciones Generales.doc"
  "Documentos/Modelo Condiciones Generales.doc"
  "Documentos/Modelo Seguridad y Salud.doc"
  "Carta Mostra Kuvo.doc"
  "Fax Mostra Kuvo.doc"
  "Etiquetes Mostra Kuvo.doc"
)

set(_kuvo_datos_dir ${PROJECT_SOURCE_DIR}/data)
set(_kuvo_datos_files)
foreach(_f IN LISTS KUVO_DATOS_PROGRAMA)
  list(APPEND _kuvo_datos_files ${_kuvo_datos_dir}/${_f})
endforeach()
target_sources(kuvo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/datosprograma.h ${CMAKE_CURRENT_LIST_DIR}/datosprograma.cpp)
# For a static library Qt builds the resource as an object library that every program linking
# kuvo_core takes in; datosprograma.cpp also initialises it by name.
qt_add_resources(kuvo_core kuvo_datos_programa
  PREFIX /kuvo/datos
  BASE ${_kuvo_datos_dir}
  FILES ${_kuvo_datos_files})
