target_sources(kuvo_platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/datasetvalues.h ${CMAKE_CURRENT_LIST_DIR}/datasetvalues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dataset.h ${CMAKE_CURRENT_LIST_DIR}/dataset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sqldataset.h ${CMAKE_CURRENT_LIST_DIR}/sqldataset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/querydataset.h ${CMAKE_CURRENT_LIST_DIR}/querydataset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tabledataset.h ${CMAKE_CURRENT_LIST_DIR}/tabledataset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keylessdataset.h ${CMAKE_CURRENT_LIST_DIR}/keylessdataset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/memdataset.h ${CMAKE_CURRENT_LIST_DIR}/memdataset.cpp
  ${CMAKE_CURRENT_LIST_DIR}/datasetmodel.h ${CMAKE_CURRENT_LIST_DIR}/datasetmodel.cpp
)
