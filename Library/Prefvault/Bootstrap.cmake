# The settings bootstrap: file-system layer, application row, settings helper
# with its schema upgrade, and the editor-option and program-setting records.
include_guard(GLOBAL)
target_sources(prefvault PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/FSFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/LinuxVer/FSLinux.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/LinuxVer/UtilFuncs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ApplicationInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/EditorCommon.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ExtraSettings.cpp
)
target_link_libraries(prefvault PUBLIC lw_wx_base)

# The settings helper opens the seed with the store's read-only open; it
# joins the library once the store offers that open.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/include/SharedSettsDB.h lw_store_read_only REGEX "InitReadOnly")
if(lw_store_read_only)
  target_sources(prefvault PRIVATE ${CMAKE_CURRENT_LIST_DIR}/src/SettingsHelper.cpp)
  set_property(GLOBAL PROPERTY LW_SETTINGS_HELPER ON)
endif()
