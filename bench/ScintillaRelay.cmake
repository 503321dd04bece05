# The relay from the core's editor ids to the editor views: a real view, so
# it needs wx and a display (the benchmark script provides a virtual one).
lw_add_benchmark(scintilla_relay_bench LIBS lwui SOURCES ${CMAKE_CURRENT_LIST_DIR}/ScintillaRelayBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchWxMain.cpp)
