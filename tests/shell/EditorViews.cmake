# The editor views: the relay of the core's messages to them, their
# notifications to the core and the separate editor window.
lw_add_gui_test(shell_editor_view_tests LABEL shell LIBS lwui SOURCES EditorViewTest.cpp)
