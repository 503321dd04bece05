lw_add_benchmark(plugins_bench LIBS lwcore SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PluginsBench.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/BenchFolder.cpp)
