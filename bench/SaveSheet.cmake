# The save files and projects sheet filled with many long paths: a real
# table in a hidden frame, so it needs a display.
lw_add_benchmark(save_sheet_fill LIBS lwui SOURCES ${CMAKE_CURRENT_LIST_DIR}/SaveSheetBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchWxMain.cpp)
add_dependencies(save_sheet_fill resources)
