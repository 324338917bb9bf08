# Amounts in words, the shared line tables module, and the core's budget line look-ups,
# labour rows and project data copies.
target_sources(kuvo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/tdmconversornumeros.h ${CMAKE_CURRENT_LIST_DIR}/tdmconversornumeros.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tdatabasedm.h ${CMAKE_CURRENT_LIST_DIR}/tdatabasedm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tdbkuvolineas.h ${CMAKE_CURRENT_LIST_DIR}/tdbkuvolineas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tdbkuvocopias.h ${CMAKE_CURRENT_LIST_DIR}/tdbkuvocopias.cpp
)
