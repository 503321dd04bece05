lw_add_benchmark(transfer_bench LIBS porterly platform SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/TransferBench.cpp)
target_compile_definitions(transfer_bench PRIVATE LW_TRANSFER_SCRIPTS="${CMAKE_SOURCE_DIR}/tests/transfer"
  LW_LARGE_SITE_SCRIPT="${CMAKE_CURRENT_LIST_DIR}/large-site/make-large-site.py"
  LW_TRANSFER_SITE_DIR="${CMAKE_BINARY_DIR}/transfer-site")
