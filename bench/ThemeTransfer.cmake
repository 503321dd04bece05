# settings-transfer and the resources are laid out beside the program, where
# the core looks for them.
lw_add_benchmark(theme_transfer_bench LIBS lw_fixture_recording lwcore
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ThemeTransferBench.cpp ${CMAKE_CURRENT_SOURCE_DIR}/support/BenchFolder.cpp)
target_include_directories(theme_transfer_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_compile_definitions(theme_transfer_bench PRIVATE wxUSE_GUI=0)
add_dependencies(theme_transfer_bench settings-transfer resources)
