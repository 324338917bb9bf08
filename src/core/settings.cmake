# Settings and company data, the multi-user data source, the progress dialog.
target_sources(kuvo_core PRIVATE
  configuracion.h configuracion.cpp
  editardatosempresa.h editardatosempresa.cpp
  tfrmsetdirbd.h tfrmsetdirbd.cpp
  tvarnoprogressbar.h tvarnoprogressbar.cpp
  tfprogressdialog.h tfprogressdialog.cpp
)
# The printer chosen at start comes from the system's printer list.
target_link_libraries(kuvo_core PRIVATE Qt6::PrintSupport)
