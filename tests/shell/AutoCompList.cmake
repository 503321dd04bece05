# The editor's completion list: placement, rows, keys, clicks and hiding, and
# the picks through the real core. The list must never take the keyboard
# focus.
lw_add_gui_test(shell_autocomp_list_tests LABEL shell LIBS lwui
  SOURCES AutoCompListTest.cpp AutoCompPickTest.cpp ${CMAKE_SOURCE_DIR}/tests/core/CoreFixture.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/RecordingAppController.cpp)
target_include_directories(shell_autocomp_list_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core)
