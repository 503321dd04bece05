# The quick file search: its rows without a display, then the field, the
# table and the go-to-line sheet on real widgets.
lw_add_test(search_quick_rows_tests LABEL search LIBS lwui SOURCES QuickSearchRowsTest.cpp)
lw_add_gui_test(search_quick_tests LABEL search LIBS lwui SOURCES QuickSearchTest.cpp)
target_include_directories(search_quick_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
lw_add_gui_test(search_go_to_line_tests LABEL search LIBS lwui SOURCES GoToLineDialogTest.cpp)
