# One validation pass of the main menu through the real binders.
lw_add_benchmark(menu_validation_bench LIBS lwui SOURCES ${CMAKE_CURRENT_LIST_DIR}/MenuValidationBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchFolder.cpp ${CMAKE_SOURCE_DIR}/tests/project/support/ModelBuilder.cpp)
target_include_directories(menu_validation_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/project/support)
add_dependencies(menu_validation_bench resources)
