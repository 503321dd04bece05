lw_add_benchmark(project_file LIBS lwcore SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ProjectFileBench.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/BenchDisk.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/BenchFolder.cpp)
