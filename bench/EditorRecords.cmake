lw_add_benchmark(editor_records_bench LIBS prefvault SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditorRecordsBench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/BenchFolder.cpp)
target_compile_definitions(editor_records_bench PRIVATE
  SEED_SCHEMA_SQL="${PROJECT_SOURCE_DIR}/Resources/seed/00-schema.sql"
  SHIPPED_SEED_DB="${LW_RESOURCES_BUILD_DIR}/SharedSettings.qbs")
add_dependencies(editor_records_bench resources)
