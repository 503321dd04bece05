# The project manager's codes and their receivers, with recording stand-ins.
lw_add_gui_test(shell_project_codes_tests LABEL shell LIBS lwui
  SOURCES ProjectCodesRecorders.cpp ProjectCodesFixture.cpp ProjectCodesTableTest.cpp ProjectCodesSpecialTest.cpp
          ProjectCodesHopTest.cpp)
