# The find worker over the real core without a display; rg (Debian package
# ripgrep, installed by "scripts/install-deps.sh --bench") is timed beside it.
lw_add_benchmark(find_in_files_bench LIBS lw_search_logic lw_fixture_recording lwcore
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/FindInFilesBench.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/BenchFolder.cpp)
target_include_directories(find_in_files_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_compile_definitions(find_in_files_bench PRIVATE wxUSE_GUI=0)
add_dependencies(find_in_files_bench resources)
