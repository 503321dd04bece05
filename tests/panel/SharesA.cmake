# The window title, row icons, bookmark rows and view switching.
lw_add_gui_test(panel_icon_tests LABEL panel LIBS lwui SOURCES IconCacheTest.cpp ImageAndTextCellTest.cpp)
lw_add_gui_test(panel_title_tests LABEL panel LIBS lwui lw_project_test_support
  SOURCES PanelFixture.cpp PanelCoreFixture.cpp TitleTest.cpp BookmarkRowsTest.cpp
          ${CMAKE_SOURCE_DIR}/tests/core/CoreFixture.cpp)
target_include_directories(panel_title_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core)
