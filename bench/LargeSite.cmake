# The program's own main window over the real core with a large generated
# site (bench/large-site/make-large-site.py): open, quick search, idle, find
# in all files and memory, beside rg and fzf (Debian packages ripgrep and fzf,
# installed by "scripts/install-deps.sh --bench"). Needs a display.
lw_add_benchmark(large_site_window LIBS lwui SOURCES ${CMAKE_CURRENT_LIST_DIR}/LargeSiteBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchWxMain.cpp)
target_compile_definitions(large_site_window PRIVATE LW_BENCH_RESOURCES="${LW_RESOURCES_BUILD_DIR}"
  LW_LARGE_SITE_SCRIPT="${CMAKE_CURRENT_LIST_DIR}/large-site/make-large-site.py"
  LW_LARGE_SITE_DIR="${CMAKE_BINARY_DIR}/large-site")
add_dependencies(large_site_window resources)
# The benchmark watches the frames GTK draws of the lists.
pkg_check_modules(LW_BENCH_GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)
target_link_libraries(large_site_window PRIVATE PkgConfig::LW_BENCH_GTK3)
