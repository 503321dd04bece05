lw_add_benchmark(preview_bench LIBS lwcore SOURCES ${CMAKE_CURRENT_LIST_DIR}/PreviewBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchCorpus.cpp)
target_compile_definitions(preview_bench PRIVATE wxUSE_GUI=0)
