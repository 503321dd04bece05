lw_add_benchmark(color_schemes_bench LIBS lwcore SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ColorSchemesBench.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/BenchFolder.cpp)
target_include_directories(color_schemes_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
