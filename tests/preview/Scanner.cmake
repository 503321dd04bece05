# The page scanner and the browsers' icons on real widgets.
lw_add_gui_test(preview_scanner_tests LABEL preview
  LIBS lw_preview_test_support lw_transfer_support lwui lwweb
  SOURCES ScannerTest.cpp BrowsersIconTest.cpp)
