#pragma once

#include "FakeEditorRequests.h"
#include "ReferenceManager.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>
#include <vector>

// What the reference manager reported, one entry per refresh.
struct SReferenceReport
{
    ERM_RefreshCode eCode = ERM_ReloadBookmarks;
    int iRow = -1;
    int iFileID = -1;
    int iLine = -1;
    std::string sText;
    std::list<int> lRows;
    bool bLink = false;
    bool bReference = false;
    bool bModified = false;
};

// A started reference manager over the fake editor requests, with a project
// stand-in whose show road works as the project manager's does.
class ReferenceFixture : public ::testing::Test
{
public:
    struct SFileFacts
    {
        bool bLink = false;
        bool bReference = false;
        bool bModified = false;
        std::string sPath;
    };

    ReferenceFixture();

    // The active view shows the file, as after the project manager's show road.
    void Show(int iFileID);
    // A bookmark on that line of the active file.
    void ToggleAt(int iLine);
    std::vector<ERM_RefreshCode> Codes() const;
    // The rows of the bookmark list as (file, line).
    std::vector<std::pair<int, int>> Rows();

    static bool OnRefresh(void* pUser, ERM_RefreshCode eCode, void* pRecord);
    static bool OnEditorQuery(void* pUser, EEM_TypeInfo eCode, void* pInput, void*& pOutput, int& iNumber);
    static bool OnEditorCommand(void* pUser, EEM_TypeInfo eCode, void* pInput, int iNumber);
    static bool OnInterfaceQuery(void* pUser, EIM_TypeInfo eCode, int& iValue);

    ReferenceManager manager;
    FakeEditorRequests editor;
    std::vector<SReferenceReport> vReports;
    int iInterfaceQueries = 0;
    int iActiveEditorID = 0;
    std::map<int, SFileFacts> mFiles;
    std::vector<int> vShownFiles;
};
