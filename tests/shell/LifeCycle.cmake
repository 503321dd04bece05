# Life cycle of the application shell: start-up, opening paths, launch end,
# quit and teardown in the test process; the real program end to end.

# Where a widget of the real program is: the harness asks the accessibility
# bus through this small program.
pkg_check_modules(ATSPI REQUIRED IMPORTED_TARGET atspi-2 gobject-2.0)
add_executable(widget-place ${CMAKE_SOURCE_DIR}/tests/support/WidgetPlace.cpp)
target_link_libraries(widget-place PRIVATE PkgConfig::ATSPI)
lw_warnings(widget-place)

# The end-to-end harness: the real program on an X display of its own.
add_library(lw_app_harness STATIC ${CMAKE_SOURCE_DIR}/tests/support/AppHarness.cpp)
target_include_directories(lw_app_harness PUBLIC ${CMAKE_SOURCE_DIR}/tests/support)
target_link_libraries(lw_app_harness PUBLIC lw_test_support PRIVATE PkgConfig::X11SHOT platform PkgConfig::SQLITE3)
target_compile_definitions(lw_app_harness PUBLIC
  LW_APPLICATION="$<TARGET_FILE:loomwright>"
  PRIVATE
  LW_WINDOW_SHOT="$<TARGET_FILE:window-shot>"
  LW_WIDGET_PLACE="$<TARGET_FILE:widget-place>"
  LW_TEST_ARTEFACTS="${CMAKE_BINARY_DIR}/test-artefacts")
add_dependencies(lw_app_harness loomwright window-shot widget-place)
lw_warnings(lw_app_harness)

lw_add_gui_test(shell_life_cycle_tests LABEL shell
  LIBS lwui PkgConfig::GTK3 PkgConfig::XCB
  SOURCES LifeCycleTest.cpp ${CMAKE_SOURCE_DIR}/tests/core/CoreFixture.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/RecordingAppController.cpp)
target_include_directories(shell_life_cycle_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core)

lw_add_gui_test(shell_end_to_end_tests LABEL shell
  LIBS lw_app_harness platform PkgConfig::SQLITE3
  SOURCES EndToEndTest.cpp)

# The first start's tests answer the start-up error as a user would.
target_link_libraries(app_start_tests PRIVATE lw_app_harness)

