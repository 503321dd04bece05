# Editor benchmarks: real editor views, so they need wx and a display (the
# benchmark script provides a virtual one when none is set).
lw_add_benchmark(editor_documents_bench LIBS lwcore lw_wx_gui SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditorDocumentsBench.cpp)
lw_add_benchmark(auto_completion_bench LIBS lwcore lw_wx_gui parsers SOURCES ${CMAKE_CURRENT_LIST_DIR}/AutoCompletionBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchFolder.cpp)
target_include_directories(auto_completion_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(auto_completion_bench PRIVATE SHIPPED_SEED_DB="${LW_RESOURCES_BUILD_DIR}/SharedSettings.qbs")
add_dependencies(auto_completion_bench resources)
