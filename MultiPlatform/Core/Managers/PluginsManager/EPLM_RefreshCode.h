#pragma once

// The plug-ins manager's reports to the interface, 0 to 8; the numbers are
// the contract with the interface. Each travels with the record named in
// PluginsRecords.h (code 2 with the plug-in id as an int).
enum EPLM_RefreshCode : int
{
    EPLM_SetPluginsMenuItems = 0,
    EPLM_CreatePluginWindow = 1,
    EPLM_RemovePlugin = 2,
    EPLM_ExecutePlugin = 3,
    EPLM_SendMessageToPlugin = 4,
    EPLM_ShowPluginAlert = 5,
    EPLM_ShowPluginsErrors = 6,
    EPLM_ShowPluginsManager = 7,
    EPLM_AskForPathRequest = 8,
};
