# One instance per user, the hand-over message and the desktop entry.
pkg_check_modules(GIO_UNIX REQUIRED IMPORTED_TARGET gio-unix-2.0)

lw_add_test(shell_instance_tests LABEL shell LIBS lwui PkgConfig::GIO_UNIX
  SOURCES InstanceMessageTest.cpp DesktopEntryTest.cpp)
target_compile_definitions(shell_instance_tests PRIVATE LW_DESKTOP_FOLDER="${PROJECT_SOURCE_DIR}/Linux/desktop"
  LW_APPLICATION_FOLDER="$<TARGET_FILE_DIR:loomwright>")
add_dependencies(shell_instance_tests loomwright)

lw_add_gui_test(shell_single_instance_tests LABEL shell LIBS lwui PkgConfig::SQLITE3 SOURCES SingleInstanceTest.cpp)
target_compile_definitions(shell_single_instance_tests PRIVATE LW_APPLICATION="$<TARGET_FILE:loomwright>"
  LW_LAUNCHER="$<TARGET_FILE:lw>")
add_dependencies(shell_single_instance_tests loomwright lw)
