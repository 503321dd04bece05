lw_add_benchmark(prefvault_bench LIBS prefvault PkgConfig::SQLITE3 SOURCES ${CMAKE_CURRENT_LIST_DIR}/PrefvaultBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchFolder.cpp)
