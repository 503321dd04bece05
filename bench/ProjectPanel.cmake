# The project panel filled and emptied by the project codes of one large
# project: real views in a hidden frame, so it needs a display.
lw_add_benchmark(project_panel_fill LIBS lwui SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProjectPanelBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchFolder.cpp ${CMAKE_CURRENT_LIST_DIR}/support/BenchWxMain.cpp
  ${CMAKE_SOURCE_DIR}/tests/project/support/ModelBuilder.cpp)
target_include_directories(project_panel_fill PRIVATE ${CMAKE_SOURCE_DIR}/tests/project/support)
add_dependencies(project_panel_fill resources)
