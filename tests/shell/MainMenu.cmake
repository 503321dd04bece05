# The main menu: its rules without a display, then the real menu bar with the
# real core.
lw_add_test(shell_menu_rule_tests LABEL shell LIBS lwui SOURCES MenuValidationTest.cpp)

lw_add_gui_test(shell_menu_tests LABEL shell LIBS lwui lw_stc_test_relay
  SOURCES MenuControllerTest.cpp ${CMAKE_SOURCE_DIR}/tests/core/CoreFixture.cpp
          ${CMAKE_SOURCE_DIR}/tests/editor/EditorViewsFixture.cpp ${CMAKE_SOURCE_DIR}/tests/editor/CommandsFixture.cpp)
target_include_directories(shell_menu_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core ${CMAKE_SOURCE_DIR}/tests/support
                           ${CMAKE_SOURCE_DIR}/tests/editor)

# Packages opened from outside, on the real core; they bring real alerts up.
lw_add_gui_test(shell_package_tests LABEL shell LIBS lwui PkgConfig::MINIZIP PkgConfig::ZLIB
  SOURCES PackagesTest.cpp ${CMAKE_SOURCE_DIR}/tests/core/CoreFixture.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/RecordingAppController.cpp)
target_include_directories(shell_package_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core ${CMAKE_SOURCE_DIR}/tests/support)

# The real program's menu bar, used through its shortcuts.
lw_add_gui_test(shell_menu_end_to_end_tests LABEL shell LIBS lw_app_harness SOURCES MenuEndToEndTest.cpp)
