# The main window, the registry of what it opens and the process-wide report values.
target_sources(kuvo_core PRIVATE
  registromodulos.h registromodulos.cpp
  valoresinforme.h
  tfrm_menu.h tfrm_menu.cpp
)
