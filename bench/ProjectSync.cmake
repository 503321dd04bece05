lw_add_benchmark(project_sync LIBS lwcore SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ProjectSyncBench.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/BenchDisk.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/BenchFolder.cpp)
