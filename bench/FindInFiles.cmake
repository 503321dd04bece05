# The find worker over the real core without a display; rg (Debian package
# ripgrep, installed by "scripts/install-deps.sh --bench") is timed beside it.
set(LW_FIND_BENCH_DIR ${PROJECT_SOURCE_DIR}/Linux/Sources/Interface/SearchResult)
lw_add_benchmark(find_in_files_bench LIBS lwcore
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/FindInFilesBench.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/BenchFolder.cpp
          ${LW_FIND_BENCH_DIR}/SearchMatcher.cpp ${LW_FIND_BENCH_DIR}/SearchTextScan.cpp
          ${LW_FIND_BENCH_DIR}/SearchResultItem.cpp ${LW_FIND_BENCH_DIR}/SearchResultRows.cpp
          ${LW_FIND_BENCH_DIR}/SearchWorkers.cpp ${LW_FIND_BENCH_DIR}/ProjectSearchSource.cpp
          ${PROJECT_SOURCE_DIR}/tests/support/RecordingAppController.cpp)
target_include_directories(find_in_files_bench PRIVATE ${LW_FIND_BENCH_DIR} ${PROJECT_SOURCE_DIR}/tests/support)
target_compile_definitions(find_in_files_bench PRIVATE wxUSE_GUI=0)
add_dependencies(find_in_files_bench resources)
