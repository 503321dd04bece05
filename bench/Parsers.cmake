lw_add_benchmark(parsers_bench LIBS parsers SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ParsersBench.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/BenchCorpus.cpp)
