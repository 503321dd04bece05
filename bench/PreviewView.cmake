# The preview's re-render against a bare web view loading the same served
# page: real web views, so they need wx and a display (the benchmark script
# provides a virtual one).
lw_add_benchmark(preview_rerender LIBS lwui lwweb SOURCES ${CMAKE_CURRENT_LIST_DIR}/PreviewViewBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchFolder.cpp ${CMAKE_CURRENT_LIST_DIR}/support/BenchWxMain.cpp)
target_include_directories(preview_rerender PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_SOURCE_DIR}/Linux/Sources/Interface/Web)
add_dependencies(preview_rerender resources)
