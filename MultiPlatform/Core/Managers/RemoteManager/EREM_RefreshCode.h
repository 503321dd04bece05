#pragma once

// The remote manager's reports to the interface, each with its record.
enum EREM_RefreshCode : int
{
    EREM_ShowServerManagementDialog = 0,
    EREM_ShowProjectServersConfDialog = 1,
    EREM_LoadFileInfoListInPSC = 2,
    EREM_TreatFailInPSC = 3,
    EREM_LoadFileInfoListInSSD = 4,
    EREM_TreatFailInSSD = 5,
    EREM_ShowRemoteFailedAlert = 6,
    EREM_ShowMultipleVantryOperations = 7,
    EREM_ShowRemoteInvalidRemoteAlert = 8,
    EREM_ShowUploadProjectFailedAlert = 9,
    EREM_OpenUrlInBrowser = 10,
};
