#pragma once

// The four name checks of a new-project flow and their answered alerts, for
// a flow whose REQUEST holds iInterfaceID, sProjectName and sLocation.
#define LW_PROJECT_NAME_CASES(CODE, REQUEST, CODES, ANSWERED)                                                          \
    bool ProjectManager::Treat_##CODE##_ProjectNameIsEmpty()                                                           \
    {                                                                                                                  \
        return TreatProjectName(EPN_Empty, CODES, REQUEST.iInterfaceID, REQUEST.sProjectName, REQUEST.sLocation);      \
    }                                                                                                                  \
    bool ProjectManager::Treat_##CODE##_NotValidProjectName()                                                          \
    {                                                                                                                  \
        return TreatProjectName(EPN_Invalid, CODES, REQUEST.iInterfaceID, REQUEST.sProjectName, REQUEST.sLocation);    \
    }                                                                                                                  \
    bool ProjectManager::Treat_##CODE##_ProjectNameExistsInFS()                                                        \
    {                                                                                                                  \
        return TreatProjectName(EPN_ExistsInFS, CODES, REQUEST.iInterfaceID, REQUEST.sProjectName, REQUEST.sLocation); \
    }                                                                                                                  \
    bool ProjectManager::Treat_##CODE##_ProjectNameExistsInInterface()                                                 \
    {                                                                                                                  \
        return TreatProjectName(EPN_InInterface, CODES, REQUEST.iInterfaceID, REQUEST.sProjectName,                    \
                                REQUEST.sLocation);                                                                    \
    }                                                                                                                  \
    bool ProjectManager::On_##CODE##_ProjectNameIsEmpty_OK()                                                           \
    {                                                                                                                  \
        return SendAcknowledgement(ANSWERED, REQUEST.iInterfaceID);                                                    \
    }                                                                                                                  \
    bool ProjectManager::On_##CODE##_NotValidProjectName_OK()                                                          \
    {                                                                                                                  \
        return SendAcknowledgement(ANSWERED, REQUEST.iInterfaceID);                                                    \
    }                                                                                                                  \
    bool ProjectManager::On_##CODE##_ProjectNameExistsInFS_OK()                                                        \
    {                                                                                                                  \
        return SendAcknowledgement(ANSWERED, REQUEST.iInterfaceID);                                                    \
    }                                                                                                                  \
    bool ProjectManager::On_##CODE##_ProjectNameExistsInInterface_OK()                                                 \
    {                                                                                                                  \
        return SendAcknowledgement(ANSWERED, REQUEST.iInterfaceID);                                                    \
    }
