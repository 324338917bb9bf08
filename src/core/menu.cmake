# The main window, the registry of what it opens, the process-wide report values, and the
# hand-over of mail to the desktop's mail program.
target_sources(kuvo_core PRIVATE
  registromodulos.h registromodulos.cpp
  valoresinforme.h
  tfrm_menu.h tfrm_menu.cpp
  correo.h correo.cpp
  tfsendfax.h tfsendfax.cpp
)
