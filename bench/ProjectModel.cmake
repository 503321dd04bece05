lw_add_benchmark(project_model LIBS lwcore SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ProjectModelBench.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/BenchDisk.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/BenchFolder.cpp)
