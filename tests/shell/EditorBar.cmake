# The editor bar, the background views, the separate and floating windows and
# printing.
lw_add_gui_test(shell_editor_bar_tests LABEL shell LIBS lwui
  SOURCES EditorBarTest.cpp ${CMAKE_SOURCE_DIR}/tests/core/CoreFixture.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/RecordingAppController.cpp)
target_include_directories(shell_editor_bar_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core)

lw_add_gui_test(shell_editor_window_tests LABEL shell LIBS lwui SOURCES EditorWindowsTest.cpp)
