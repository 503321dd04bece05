#pragma once

#include "PreviewNeighbours.h"
#include "ProjectFixture.h"
#include "RecordingAppController.h"
#include "SRenderFile.h"
#include "WebRenderManager.h"

#include <string>
#include <vector>

// A preview manager over the real project manager of the project tests,
// with a window (main editor 0, second editor 1) holding one project whose
// files are on disk. Its reports reach a recorder, which describes each as
// a line such as "0 f3 /path" (the code, then the record).
class PreviewTest : public ProjectTest
{
protected:
    PreviewTest();

    // A file of the project written to disk below the test's root.
    int FileWith(const std::string& sName, const std::string& sText);
    // The file's text edited in the program: modified, with a later edit time.
    void Edit(int iFileID, const std::string& sText);
    std::string PathOf(int iFileID);
    // The file comes up in the window's second editor: the record of the
    // code 1 that follows.
    SRelatedCSSInfo ShowInEditor2(int iFileID);

    // The preview codes sent since the last ClearCodes.
    std::vector<std::string> Codes() const { return m_vCodes; }
    void ClearCodes() { m_vCodes.clear(); }

    static bool Refresh(void* pUser, EWM_RefreshCode eCode, void* pRecord);
    static bool Query(void* pUser, EIM_TypeInfo eCode, int& iValue);
    static bool Document(void* pUser, int iInterfaceID, std::string& sPath, std::string& sText);

    int m_iWindow;
    int m_iProject;
    int m_iRoot = -1;
    // Whether the interface says the preview is visible.
    int m_iVisible = 1;
    // The main editor's document, as the project model gives it.
    std::string m_sDocumentPath;
    std::string m_sDocumentText;
    // What the interface puts into the browsers vector on code 17.
    std::vector<SBrowserData> m_vInstalledBrowsers;
    RecordingAppController m_recorder;
    PreviewNeighbours* m_pPreviewNeighbours; // owned by the preview manager
    WebRenderManager m_preview;

private:
    void OnRefresh(int iCode, void* pRecord);

    std::vector<std::string> m_vCodes;
    long m_lEditTime = 1000;
};
