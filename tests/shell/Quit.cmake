# The real program's quit after every window, and while each kind of
# background work runs (a transfer to the fixture's servers among them).
lw_add_gui_test(shell_quit_tests LABEL shell FIXTURE transfer_servers
  ENVIRONMENT "LW_TRANSFER_ENV=${CMAKE_BINARY_DIR}/tests/transfer/servers/servers.env"
  LIBS lw_app_harness lw_transfer_support prefvault platform PkgConfig::MINIZIP PkgConfig::ZLIB
  SOURCES QuitEndToEndTest.cpp)
