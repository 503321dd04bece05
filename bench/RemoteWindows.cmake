# The remote folder table filled with one very large listing: real widgets in
# a frame, so it needs a display.
lw_add_benchmark(remote_browser_fill LIBS lwui SOURCES ${CMAKE_CURRENT_LIST_DIR}/RemoteBrowserBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchWxMain.cpp)
add_dependencies(remote_browser_fill resources)
