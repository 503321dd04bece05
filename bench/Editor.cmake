# Editor benchmarks: real editor views, so they need wx and a display (the
# benchmark script provides a virtual one when none is set).
lw_add_benchmark(editor_documents_bench LIBS lwcore lw_wx_gui SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditorDocumentsBench.cpp)
