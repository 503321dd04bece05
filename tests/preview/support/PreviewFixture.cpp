/*
 * Builds a preview manager over a real project and turns the reports it sends into text lines that
 * tests compare. The constructor prepares project and window, gives the manager its neighbours,
 * and registers static callbacks whose user pointer is the fixture. A report travels from Refresh
 * through the recorder to OnRefresh, which fills in what the interface would answer and then
 * stores the description. Visibility and document queries are answered from fields that a test may
 * set beforehand.
 */
#include "PreviewFixture.h"

#include "SRenderFile.h"
#include "STempResources.h"

#include <list>

namespace
{
std::string Ids(const std::list<int>& lIds)
{
    std::string s = "[";
    // A comma is added once the text is longer than the opening bracket: ids 3 and 7 give "[3,7]",
    // and an empty list gives "[]".
    for (int iId : lIds)
        s += (s.size() > 1 ? "," : "") + std::to_string(iId);
    return s + "]";
}

// The code alone decides which type the untyped record is cast to, so a case must name exactly the
// type sent with that code. For a code without a case the record is not touched and the number
// alone is returned.
std::string Describe(int iCode, void* pRecord)
{
    const std::string sCode = std::to_string(iCode);
    switch (iCode)
    {
    case EWM_RenderFile:
    {
        auto* p = static_cast<SRenderFile*>(pRecord);
        return sCode + " f" + std::to_string(p->iFileID) + " " + p->sPath;
    }
    case EWM_RenderFileDelayed:
    {
        auto* p = static_cast<SRenderFileDelayed*>(pRecord);
        return sCode + " f" + std::to_string(p->iFileID) + " " + p->sPath + " " + std::to_string(p->iDelay);
    }
    case EWM_RenderImage:
    {
        auto* p = static_cast<SRenderImage*>(pRecord);
        return sCode + " f" + std::to_string(p->iFileID) + " " + p->sPath;
    }
    case EWM_RenderPreviewableFiles:
    {
        auto* p = static_cast<SRelatedCSSInfo*>(pRecord);
        return sCode + " " + p->sCssPath + " w" + std::to_string(p->iInterfaceID);
    }
    case EWM_RefreshRelatedFilesList:
    case EWM_LoadCssRelatedFilesList:
        return sCode + " " + Ids(*static_cast<std::list<int>*>(pRecord));
    case EWM_ReloadRelatedFilesList:
        return sCode + " " + std::to_string(*static_cast<bool*>(pRecord));
    case EWM_HighlightDOM:
    {
        auto* p = static_cast<SDOMRangeInfo*>(pRecord);
        return sCode + " " + std::to_string(p->iIndex) + " " + p->sTag;
    }
    case EWM_HighlightSelectorInDOM:
    case EWM_DeleteTempResource:
        return sCode + " " + *static_cast<std::string*>(pRecord);
    case EWM_SetFavoriteBrowser:
        return sCode + " " + std::to_string(*static_cast<int*>(pRecord));
    case EWM_GetTempResourcePath:
        return sCode + " " + static_cast<STempResourcePath*>(pRecord)->sResourcePath;
    case EWM_WriteTempResource:
    {
        auto* p = static_cast<STempResourceWrite*>(pRecord);
        return sCode + " " + p->sTempPath + " " + p->sText;
    }
    default:
        return sCode;
    }
}
} // namespace

PreviewTest::PreviewTest() : m_iWindow(m_build.Window())
{
    m_iProject = m_build.Project(m_iWindow, "Site", m_env.Root() + "Site.lwproj");
    m_manager.GetRootNodeID(m_iProject, m_iRoot);
    SInterface* pWindow = m_manager.FindInterface(m_iWindow);
    pWindow->iMainEditorID = 0;
    pWindow->iEditor2ID = 1;
    m_pNeighbours->m_iActiveInterface = m_iWindow;

    auto pNeighbours = std::make_unique<PreviewNeighbours>(m_manager, *m_pNeighbours);
    // The raw pointer is taken before the ownership moves into the preview manager, so tests can
    // still reach the neighbours afterwards.
    m_pPreviewNeighbours = pNeighbours.get();
    m_pPreviewNeighbours->m_iActiveInterface = m_iWindow;
    m_pPreviewNeighbours->m_pPreview = &m_preview;
    m_preview.SetNeighbours(std::move(pNeighbours));
    m_preview.Init();
    // The hook is set before the callbacks are registered, so a report that arrives through
    // Refresh already finds OnRefresh in place.
    m_recorder.m_fnOnRefresh = [this](RecordingAppController::EManager, int iCode, void* pRecord) { OnRefresh(iCode, pRecord); };
    m_preview.RegisterCallback(Refresh, Query, Document, this);
}

// Plays the interface's part for the codes it answers itself: the browsers
// vector filled, and the copy's path written into the record.
void PreviewTest::OnRefresh(int iCode, void* pRecord)
{
    if (iCode == EWM_GetAndUpdateBrowsers)
        *static_cast<std::vector<SBrowserData>*>(pRecord) = m_vInstalledBrowsers;
    if (iCode == EWM_GetTempResourcePath)
    {
        auto* p = static_cast<STempResourcePath*>(pRecord);
        // The copy is named by the file id in the resource's own folder: "/site/a.css" with id 3
        // gives "/site/.3". Without a slash, rfind gives npos, the sum wraps to 0 and the result
        // is ".3".
        p->sTempPath = p->sResourcePath.substr(0, p->sResourcePath.rfind('/') + 1) + "." + std::to_string(p->iFileID);
    }
    m_vCodes.push_back(Describe(iCode, pRecord));
}

bool PreviewTest::Refresh(void* pUser, EWM_RefreshCode eCode, void* pRecord)
{
    static_cast<PreviewTest*>(pUser)->m_recorder.refreshWebRenderManagerWithIUserParam(eCode, pRecord);
    return true;
}

bool PreviewTest::Query(void* pUser, EIM_TypeInfo eCode, int& iValue)
{
    // Other queries also report success but leave the caller's value as it was.
    if (eCode == EIM_PreviewVisible)
        iValue = static_cast<PreviewTest*>(pUser)->m_iVisible;
    return true;
}

bool PreviewTest::Document(void* pUser, int, std::string& sPath, std::string& sText)
{
    auto* pTest = static_cast<PreviewTest*>(pUser);
    sPath = pTest->m_sDocumentPath;
    sText = pTest->m_sDocumentText;
    return true;
}

int PreviewTest::FileWith(const std::string& sName, const std::string& sText)
{
    // WriteFile runs as an argument, so the file is on disk before its node is added below the
    // project root.
    return m_build.File(m_iProject, m_iRoot, ENT_Project, m_env.WriteFile(sName, sText));
}

void PreviewTest::Edit(int iFileID, const std::string& sText)
{
    ASSERT_TRUE(m_manager.ModifyFileContent(iFileID, sText));
    // The edit time comes from a counter, 1001 for the first edit and 1002 for the next, so each
    // edit is later than the one before even within the same second.
    m_manager.FindFileContent(m_manager.FindFile(iFileID)->iFileContentID)->tLastEdit = ++m_lEditTime;
}

std::string PreviewTest::PathOf(int iFileID)
{
    std::string sPath;
    m_manager.GetFileName(iFileID, sPath);
    return sPath;
}

SRelatedCSSInfo PreviewTest::ShowInEditor2(int iFileID)
{
    // The neighbours must already name this file when the test sends the returned record.
    m_pPreviewNeighbours->m_iEditor2File = iFileID;
    SRelatedCSSInfo info;
    info.sCssPath = PathOf(iFileID);
    info.iInterfaceID = m_iWindow;
    return info;
}
