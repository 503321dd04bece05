lw_add_benchmark(quick_file_search_bench LIBS lwui SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/QuickFileSearchBench.cpp)
