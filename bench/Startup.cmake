# Start-up of the editor beside SciTE and Geany, each started as a process
# on the display given.
lw_add_benchmark(startup_bench LIBS PkgConfig::X11SHOT PkgConfig::SQLITE3 SOURCES ${CMAKE_CURRENT_LIST_DIR}/StartupBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchProgram.cpp)
target_compile_definitions(startup_bench PRIVATE LW_APPLICATION="$<TARGET_FILE:loomwright>")
add_dependencies(startup_bench loomwright)
