# The main window's layout: the arithmetic of its split views, without a
# display.
lw_add_test(shell_split_geometry_tests LABEL shell LIBS lwui SOURCES SplitGeometryTest.cpp)

# The layout on real split views with the real core, and the small views.
lw_add_gui_test(shell_layout_tests LABEL shell LIBS lwui
  SOURCES LayoutTest.cpp ${CMAKE_SOURCE_DIR}/tests/core/CoreFixture.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/RecordingAppController.cpp)
target_include_directories(shell_layout_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core)
lw_add_gui_test(shell_layout_view_tests LABEL shell LIBS lwui SOURCES LayoutViewsTest.cpp)

# The real program's window seen from outside.
lw_add_gui_test(shell_layout_end_to_end_tests LABEL shell LIBS lw_app_harness SOURCES LayoutEndToEndTest.cpp)
