# The open panel listing a folder of 100,000 files against the desktop's own
# chooser dialog; real widgets, so it needs a display.
lw_add_benchmark(file_chooser_big_folder LIBS lwui PkgConfig::GTK3 SOURCES ${CMAKE_CURRENT_LIST_DIR}/FileChooserBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchFolder.cpp ${CMAKE_CURRENT_LIST_DIR}/support/BenchWxMain.cpp)
