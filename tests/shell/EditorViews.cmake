# The editor views: the relay of the core's messages to them, their
# notifications to the core and the separate editor window.
lw_add_gui_test(shell_editor_view_tests LABEL shell LIBS lwui PkgConfig::GTK3 SOURCES EditorViewTest.cpp KeyRulesTest.cpp)

lw_add_gui_test(shell_editor_bridge_tests LABEL shell LIBS lwui
  SOURCES EditorBridgeTest.cpp ${CMAKE_SOURCE_DIR}/tests/core/CoreFixture.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/RecordingAppController.cpp)
target_include_directories(shell_editor_bridge_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core)

# The views' notifications and drops through the real binders, the core's
# reports recorded.
lw_add_gui_test(shell_editor_notification_tests LABEL shell LIBS lwui
  SOURCES EditorNotificationsTest.cpp ${CMAKE_SOURCE_DIR}/tests/core/CoreFixture.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/RecordingAppController.cpp)
target_include_directories(shell_editor_notification_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core)
