#pragma once

#include "CAddPFWebsite.h"
#include "ENodeType.h"
#include "Params.h"
#include "SElementInfo.h"

#include <string>
#include <vector>

// The answer of a remote-path check, with the user pointer given to it.
typedef bool (*PFN_RemotePathAnswer)(void* pUserParam, void* pResult);

// A project's publishing record.
struct SProjectRemoteInfo
{
    int iProjectID = -1;
    int iServerID = -1;
    std::string sRemotePath;
    std::string sVantryUrl;
};

// The project-tree node a running transfer belongs to.
struct SItemInfo
{
    int iNodeID = -1;
    ENodeType eNodeType = ENT_Project;
};

class CGetDirLisForPSC : public Params
{
public:
    int m_iInterfaceID = -1;
};

class CGetDirLisForANPFFS : public Params
{
public:
    int m_iInterfaceID = -1;
};

class CGetDirLisForProjectLoad : public Params
{
public:
    int m_iProjectID = -1;
    int m_iServerID = -1;
    std::string m_sRemotePath;
};

class CAddPFFServer : public Params
{
public:
    int m_iInterfaceID = -1;
    int m_iProjectID = -1;
    std::string m_sProjectName;
    std::string m_sRemotePath;
    std::string m_sLocalPath;
    std::vector<SElementInfo> m_vItems;
    int m_iServerID = -1;
};

// The three uploads share their record's fields.
class CUploadJob : public Params
{
public:
    int m_iInterfaceID = -1;
    std::string m_sName;
};

class CUploadProject : public CUploadJob
{
};

class CUploadFolder : public CUploadJob
{
};

class CUploadFile : public CUploadJob
{
};

class CCheckRemotePath : public Params
{
public:
    int m_iInterfaceID = -1;
    int m_iProjectID = -1;
    int m_iServerID = -1;
    std::string m_sRemotePath;
    PFN_RemotePathAnswer m_pfnAnswer = nullptr;
    void* m_pAnswerUser = nullptr;
};
