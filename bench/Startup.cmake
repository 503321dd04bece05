# Start-up of the editor against a minimal wx program with the same heavy
# controls; both are started as processes on the display given.
add_executable(startup_reference EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/StartupReference.cpp)
target_link_libraries(startup_reference PRIVATE lw_wx_webview)
lw_warnings(startup_reference)

lw_add_benchmark(startup_bench LIBS PkgConfig::X11SHOT PkgConfig::SQLITE3 SOURCES ${CMAKE_CURRENT_LIST_DIR}/StartupBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchProgram.cpp)
target_compile_definitions(startup_bench PRIVATE LW_APPLICATION="$<TARGET_FILE:loomwright>"
  LW_STARTUP_REFERENCE="$<TARGET_FILE:startup_reference>")
add_dependencies(startup_bench loomwright startup_reference)
