# The open panels, the sheet dialogs and the project tree's spinners.
lw_add_dialog_test(dialog_open_panel_tests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/OpenDialogsTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/NewProjectFromItemsTest.cpp)

lw_add_gui_test(dialog_progress_tests LABEL dialogs LIBS lwui lw_test_support
  SOURCES ${CMAKE_SOURCE_DIR}/tests/panel/PanelFixture.cpp ${CMAKE_SOURCE_DIR}/tests/panel/PanelFlowFixture.cpp
          ${CMAKE_SOURCE_DIR}/tests/panel/SiteFixture.cpp ${CMAKE_SOURCE_DIR}/tests/core/CoreFixture.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/RecordingAppController.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ProgressCellTest.cpp)
target_include_directories(dialog_progress_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core ${CMAKE_SOURCE_DIR}/tests/panel)

lw_add_test(reveal_tests LABEL platform LIBS platform SOURCES ${CMAKE_SOURCE_DIR}/tests/platform/RevealTest.cpp)
lw_add_dialog_test(dialog_sheet_tests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SheetDialogsTest.cpp)
