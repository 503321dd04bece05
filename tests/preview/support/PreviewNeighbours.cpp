/*
 * Answers the preview manager's questions during tests. Questions about files, texts and a
 * window's editor ids are forwarded to the project manager, settings to the fixture's records, and
 * current HTML back to the preview manager; the active editor, the active interface and the second
 * editor's file come from plain fields. Calls that would act on an editor or the interface are
 * written down as text lines in call order, for Calls to filter. OnShowFile does both, since it
 * also changes the file that later questions about the second editor return.
 */
#include "PreviewNeighbours.h"

#include "CAddPFWebsite.h"
#include "ProjectManager.h"
#include "RecordingNeighbours.h"
#include "RelatedPageNames.h"
#include "WebRenderManager.h"

bool PreviewNeighbours::GetFileID(const std::string& sPath, int& iFileID)
{
    return m_project.GetFileID(sPath, iFileID);
}

bool PreviewNeighbours::GetFileName(int iFileID, std::string& sPath)
{
    return m_project.GetFileName(iFileID, sPath);
}

bool PreviewNeighbours::IsModifiedFile(int iFileID, bool& bModified)
{
    return m_project.IsModifiedFile(iFileID, bModified);
}

bool PreviewNeighbours::GetFileContent(int iFileID, std::string& sText)
{
    return m_project.GetFileContent(iFileID, sText);
}

bool PreviewNeighbours::GetFileContent(const std::string& sPath, std::string& sText)
{
    // The room is measured before the read, because the read may enlarge the buffer. A
    // 40-character text read into a buffer with room for 100 is not counted, while the same text
    // read into one with room for 20 is.
    const size_t uRoom = sText.capacity();
    const bool bRead = m_project.GetFileContent(sPath, sText);
    m_iGrownReads += sText.size() > uRoom;
    return bRead;
}

bool PreviewNeighbours::GetFileLastModificationDate(int iFileID, long& lTime)
{
    return m_project.GetFileLastModificationDate(iFileID, lTime);
}

bool PreviewNeighbours::GetAllPreviewableFiles(std::vector<SFileInfo>& vFiles, bool bOnlyModified)
{
    return m_project.GetAllPreviewableFiles(vFiles, bOnlyModified);
}

bool PreviewNeighbours::GetPreviewableFilesAfter(int iAfterID, size_t uMax, std::vector<SFileInfo>& vFiles, int& iLastID)
{
    return m_project.GetPreviewableFilesAfter(iAfterID, uMax, vFiles, iLastID);
}

bool PreviewNeighbours::GetModifiedTexts(std::map<std::string, std::string>& mTexts)
{
    return m_project.GetModifiedTexts(mTexts);
}

bool PreviewNeighbours::GetMainEditorID(int iInterfaceID, int& iEditorID)
{
    return m_project.GetMainEditorID(iInterfaceID, iEditorID);
}

bool PreviewNeighbours::GetEditor2ID(int iInterfaceID, int& iEditorID)
{
    return m_project.GetEditor2ID(iInterfaceID, iEditorID);
}

// Gives the same field as GetEditor2FileID, whatever window is asked about, so the two answers
// cannot differ.
bool PreviewNeighbours::GetShowedCssFile(int, int& iFileID)
{
    iFileID = m_iEditor2File;
    return true;
}

bool PreviewNeighbours::OnShowFile(int iInterfaceID, int iFileID, bool bFocus, bool bShowArea)
{
    // The flags are written as 1 or 0, so window 2, file 5, focus and no area give "OnShowFile 2 5
    // 1 0".
    Record("OnShowFile " + std::to_string(iInterfaceID) + " " + std::to_string(iFileID) + " " + std::to_string(bFocus) + " " +
           std::to_string(bShowArea));
    m_iEditor2File = iFileID;
    return true;
}

bool PreviewNeighbours::GetActiveEditorID(int& iEditorID)
{
    iEditorID = m_iActiveEditor;
    return true;
}

bool PreviewNeighbours::GetEditor2FileID(int, int& iFileID)
{
    iFileID = m_iEditor2File;
    return true;
}

bool PreviewNeighbours::LoadCssClassIdKeywords(int iEditorID, const std::string& sClasses, const std::string& sIds)
{
    // The brackets keep an empty list visible as "[]", so a test can tell which of the lists was
    // empty.
    Record("LoadCssClassIdKeywords " + std::to_string(iEditorID) + " [" + sClasses + "] [" + sIds + "]");
    return true;
}

bool PreviewNeighbours::LoadHTMLClassIdAndTagsKeywords(int iEditorID, const std::string& sClasses, const std::string& sIds,
                                                       const std::string& sTags)
{
    Record("LoadHTMLClassIdAndTagsKeywords " + std::to_string(iEditorID) + " [" + sClasses + "] [" + sIds + "] [" + sTags + "]");
    return true;
}

bool PreviewNeighbours::RemoveAllRulesMarkers(int iEditorID)
{
    Record("RemoveAllRulesMarkers " + std::to_string(iEditorID));
    return true;
}

bool PreviewNeighbours::FoldAll(int iEditorID)
{
    Record("FoldAll " + std::to_string(iEditorID));
    return true;
}

bool PreviewNeighbours::MarkRule(int iEditorID, int iFirstLine, int iLastLine)
{
    Record("MarkRule " + std::to_string(iEditorID) + " " + std::to_string(iFirstLine) + " " + std::to_string(iLastLine));
    return true;
}

bool PreviewNeighbours::ExpandLine(int iEditorID, int iLine)
{
    Record("ExpandLine " + std::to_string(iEditorID) + " " + std::to_string(iLine));
    return true;
}

bool PreviewNeighbours::GoToLineNotFocus(int iEditorID, int iLine)
{
    Record("GoToLineNotFocus " + std::to_string(iEditorID) + " " + std::to_string(iLine));
    return true;
}

bool PreviewNeighbours::GetActiveInterfaceID(int& iInterfaceID)
{
    iInterfaceID = m_iActiveInterface;
    return true;
}

bool PreviewNeighbours::GetSettingsInfo(ESM_SettingsType eType, void*& pRecord)
{
    // While settings are switched off the records are not asked at all and pRecord keeps the
    // caller's value.
    return m_bSettingsAvailable && m_settings.GetSettingsInfo(eType, pRecord);
}

bool PreviewNeighbours::AddProjectFromWebsiteOk(CAddPFWebsite* pJob)
{
    std::string sLine = "AddProjectFromWebsiteOk";
    // The job is read during the call and neither kept nor deleted here. A job without resources
    // leaves the bare call name.
    for (const std::string& sResource : pJob->m_vResources)
        sLine += " [" + sResource + "]";
    Record(sLine);
    return true;
}

bool PreviewNeighbours::GetCurrentHtmlContent(const std::string& sPath, std::string& sHtml)
{
    // Until a test or fixture sets m_pPreview the answer is false and sHtml is left alone.
    return m_pPreview != nullptr && m_pPreview->GetCurrentHtmlContent(sPath, sHtml);
}

bool PreviewNeighbours::LoadRelatedHtmlStructure(std::string& sPath, int iFileID)
{
    Record("LoadRelatedHtmlStructure " + sPath + " " + std::to_string(iFileID));
    return true;
}

bool PreviewNeighbours::SendRelatedHtmlStructure()
{
    Record("SendRelatedHtmlStructure");
    return true;
}

bool PreviewNeighbours::SendRelatedPages(RelatedPageNames& names)
{
    std::string sLine = "SendRelatedPages";
    for (const std::vector<std::string>* pList : {&names.Classes(), &names.Ids(), &names.Tags()})
    {
        // The bar is written even for an empty list, which keeps the three positions apart:
        // classes a and b, no ids and tag p give "SendRelatedPages | a b | | p".
        sLine += " |";
        for (const std::string& sName : *pList)
            sLine += " " + sName;
    }
    Record(sLine);
    return true;
}

std::vector<std::string> PreviewNeighbours::Calls(const std::string& sPrefix) const
{
    std::vector<std::string> vCalls;
    for (const std::string& sCall : m_vCalls)
    {
        // The comparison covers the prefix length only, so an empty prefix matches every line, and
        // "MarkRule 1" also matches a line for editor 12. End the prefix with a space to pin down
        // a number.
        if (sCall.compare(0, sPrefix.size(), sPrefix) == 0)
            vCalls.push_back(sCall);
    }
    return vCalls;
}
