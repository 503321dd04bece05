# The panel's views under mouse and key events, its menus, its in-place
# rename and its drops, behind the real core and the real dispatch.
lw_add_gui_test(panel_interaction_tests LABEL panel LIBS lwui lw_test_support
  SOURCES PanelFixture.cpp PanelInteractionFixture.cpp OutlineViewsTest.cpp ContextMenusTest.cpp RenameTest.cpp DragDropTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/core/CoreFixture.cpp ${CMAKE_SOURCE_DIR}/tests/support/RecordingAppController.cpp)
target_include_directories(panel_interaction_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core)

# The label editor's edit actions need the keyboard focus of the display, the
# rows' tool tips its pointer.
lw_add_gui_test(panel_rename_focus_tests LABEL panel LIBS lwui lw_test_support lwweb
  SOURCES PanelFixture.cpp PanelInteractionFixture.cpp RenameFocusTest.cpp PathToolTipTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/core/CoreFixture.cpp ${CMAKE_SOURCE_DIR}/tests/support/RecordingAppController.cpp)
target_include_directories(panel_rename_focus_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core)
