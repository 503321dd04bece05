# A plug-in page's requests through the real bridge and core; a real web
# view, so it needs a display.
lw_add_benchmark(plugin_bridge_bench LIBS lwui SOURCES ${CMAKE_CURRENT_LIST_DIR}/PluginBridgeBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchFolder.cpp ${CMAKE_CURRENT_LIST_DIR}/support/BenchWxMain.cpp)
