# The Preferences window's store of the whole record and its showing again,
# over a started core on the built seed; real widgets, so it needs a display.
lw_add_benchmark(preferences_bench LIBS lwui lw_fixture_recording SOURCES ${CMAKE_CURRENT_LIST_DIR}/PreferencesBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchFolder.cpp ${CMAKE_CURRENT_LIST_DIR}/support/BenchWxMain.cpp)
target_include_directories(preferences_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
target_compile_definitions(preferences_bench PRIVATE LW_BENCH_RESOURCES="${LW_RESOURCES_BUILD_DIR}")
add_dependencies(preferences_bench resources)
