target_sources(kuvo_core PRIVATE
  slkuvo.h slkuvo.cpp
  mensajes.h mensajes.cpp
  dialogos.h dialogos.cpp
  tescollirform.h tescollirform.cpp
  formatoscodigo.h formatoscodigo.cpp
  mascaras.h
  estiloskuvo.h estiloskuvo.cpp
  funciones.h funciones.cpp
  registro.h registro.cpp
)
