# The XML data packets of client datasets (the tips file and the exchange files).
target_sources(kuvo_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/datapacket.h ${CMAKE_CURRENT_LIST_DIR}/datapacket.cpp
)
