# The Lexarium's Tags panel against the bare tag request, each on a fresh
# core over the built seed; real widgets, so it needs a display.
lw_add_benchmark(lexarium_tags LIBS lwui lw_fixture_recording SOURCES ${CMAKE_CURRENT_LIST_DIR}/LexariumBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchFolder.cpp ${CMAKE_CURRENT_LIST_DIR}/support/BenchWxMain.cpp)
target_include_directories(lexarium_tags PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
target_compile_definitions(lexarium_tags PRIVATE LW_BENCH_RESOURCES="${LW_RESOURCES_BUILD_DIR}")
add_dependencies(lexarium_tags resources)
