# A 50 MB page opened in the editor and in the plain editors installed beside
# it, each started as a process on the display given.
lw_add_benchmark(big_page_bench LIBS PkgConfig::X11SHOT PkgConfig::SQLITE3 SOURCES ${CMAKE_CURRENT_LIST_DIR}/BigPageBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchProgram.cpp)
target_compile_definitions(big_page_bench PRIVATE LW_APPLICATION="$<TARGET_FILE:loomwright>")
add_dependencies(big_page_bench loomwright)
