lw_add_benchmark(main_thread_hop LIBS lwcore SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/MainThreadHopBench.cpp)
target_compile_definitions(main_thread_hop PRIVATE wxUSE_GUI=0)
