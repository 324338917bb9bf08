target_sources(kuvo_core PRIVATE
  horacoste.h horacoste.cpp
)
