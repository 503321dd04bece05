# Editor benchmarks: real editor views, so they need wx and a display (the
# benchmark script provides a virtual one when none is set).
lw_add_benchmark(editor_documents_bench LIBS lwcore lw_wx_gui SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditorDocumentsBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchWxMain.cpp)
lw_add_benchmark(reference_keystroke_bench LIBS lwcore lw_wx_gui SOURCES ${CMAKE_CURRENT_LIST_DIR}/ReferenceKeystrokeBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchWxMain.cpp)

# The tag library over the shipped settings; headless.
lw_add_benchmark(tag_library_bench LIBS lwcore SOURCES ${CMAKE_CURRENT_LIST_DIR}/TagLibraryBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchFolder.cpp)
target_compile_definitions(tag_library_bench PRIVATE SHIPPED_SEED_DB="${LW_RESOURCES_BUILD_DIR}/SharedSettings.qbs")
add_dependencies(tag_library_bench resources)

# Typing with completion on a real view, over the shipped settings.
lw_add_benchmark(auto_completion_bench LIBS lwcore lw_wx_gui parsers SOURCES ${CMAKE_CURRENT_LIST_DIR}/AutoCompletionBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchFolder.cpp ${CMAKE_CURRENT_LIST_DIR}/support/BenchWxMain.cpp)
target_include_directories(auto_completion_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(auto_completion_bench PRIVATE SHIPPED_SEED_DB="${LW_RESOURCES_BUILD_DIR}/SharedSettings.qbs")
add_dependencies(auto_completion_bench resources)

# Caret moves and Replace All through the editor manager on a shown 1 MB page.
lw_add_benchmark(editor_commands_bench LIBS lwcore lw_wx_gui SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditorCommandsBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchFolder.cpp ${CMAKE_CURRENT_LIST_DIR}/support/BenchWxMain.cpp)
target_include_directories(editor_commands_bench PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(editor_commands_bench PRIVATE SHIPPED_SEED_DB="${LW_RESOURCES_BUILD_DIR}/SharedSettings.qbs")
add_dependencies(editor_commands_bench resources)
