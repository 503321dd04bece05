# The quick file search: its rows without a display, then the field, the
# table and the go-to-line sheet on real widgets.
lw_add_test(search_quick_rows_tests LABEL search LIBS lwui SOURCES QuickSearchRowsTest.cpp)
lw_add_gui_test(search_quick_tests LABEL search LIBS lwui SOURCES QuickSearchTest.cpp)
target_include_directories(search_quick_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
lw_add_gui_test(search_go_to_line_tests LABEL search LIBS lwui SOURCES GoToLineDialogTest.cpp)
# The program's main window over the real core.
lw_add_gui_test(search_quick_core_tests LABEL search LIBS lwui
  SOURCES QuickSearchCoreTest.cpp MainWindowCoreTest.cpp ${CMAKE_SOURCE_DIR}/tests/core/CoreFixture.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/RecordingAppController.cpp
          ${CMAKE_SOURCE_DIR}/tests/project/support/ModelBuilder.cpp)
target_include_directories(search_quick_core_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core ${CMAKE_SOURCE_DIR}/tests/support
  ${CMAKE_SOURCE_DIR}/tests/project/support)
