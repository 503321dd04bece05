# The dispatch of the core's reports: the tables of the interface manager and
# of the seven other managers, with recording receivers in every outlet.
add_library(lw_dispatch_test_support STATIC
  support/DispatchRecorders.cpp support/DispatchFixture.cpp)
target_include_directories(lw_dispatch_test_support PUBLIC support)
target_link_libraries(lw_dispatch_test_support PUBLIC lw_gui_test_main lwui)
lw_warnings(lw_dispatch_test_support)

lw_add_gui_test(shell_dispatch_tests LABEL shell LIBS lw_dispatch_test_support
  SOURCES DispatchTablesTest.cpp DispatchSpecialRulesTest.cpp DispatchCoreTest.cpp
  ${CMAKE_SOURCE_DIR}/tests/core/CoreFixture.cpp ${CMAKE_SOURCE_DIR}/tests/support/RecordingAppController.cpp)
target_include_directories(shell_dispatch_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core)
target_compile_definitions(shell_dispatch_tests PRIVATE LW_MAKER_SITE="${LW_MAKER_SITE}")

# These move the keyboard focus.
lw_add_gui_test(shell_dispatch_focus_tests LABEL shell LIBS lw_dispatch_test_support
  SOURCES DispatchFocusTest.cpp)
