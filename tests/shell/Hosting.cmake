# Alerts, sheets, the hosting of every dialog the core asks for, and the
# program-wide windows' launch actions.
lw_add_gui_test(shell_alert_tests LABEL shell LIBS lwui SOURCES AlertSheetTest.cpp SheetHostTest.cpp)
target_include_directories(shell_alert_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)

lw_add_gui_test(shell_hosting_tests LABEL shell LIBS lwui SOURCES HostingRecorders.cpp HostingTest.cpp)
target_include_directories(shell_hosting_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)

lw_add_gui_test(shell_launch_tests LABEL shell LIBS lwui PkgConfig::GTK3
  SOURCES HostingRecorders.cpp LaunchTest.cpp ${CMAKE_SOURCE_DIR}/tests/core/CoreFixture.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/RecordingAppController.cpp)
target_include_directories(shell_launch_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core ${CMAKE_SOURCE_DIR}/tests/support)

# The answers of the core's questions, on the real core; these bring real
# alerts up.
lw_add_gui_test(shell_alert_answer_tests LABEL shell LIBS lwui PkgConfig::GTK3
  SOURCES AlertAnswersTest.cpp ${CMAKE_SOURCE_DIR}/tests/core/CoreFixture.cpp ${CMAKE_SOURCE_DIR}/tests/support/ChooserDriver.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/RecordingAppController.cpp
          ${CMAKE_SOURCE_DIR}/tests/project/support/ModelBuilder.cpp)
target_include_directories(shell_alert_answer_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core ${CMAKE_SOURCE_DIR}/tests/support
  ${CMAKE_SOURCE_DIR}/tests/project/support)
