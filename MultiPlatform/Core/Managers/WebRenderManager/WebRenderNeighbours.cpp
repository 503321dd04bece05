/*
 * Carries the preview core's calls to the project, editor, interface, settings, remote and preview
 * binders. Each method asks HasInstance first and reaches GetThis only if that holds, so a call
 * made while a manager is absent ends in false instead of using it. The test is repeated in each
 * call and no binder is kept, so managers may come and go between calls. Output parameters are
 * then left as they were, which is why callers set them to a known value such as -1 first.
 */
#include "WebRenderNeighbours.h"

#include "EditorBinder.h"
#include "InterfaceBinder.h"
#include "ProjectBinder.h"
#include "RemoteBinder.h"
#include "SettingsBinder.h"
#include "WebRenderBinder.h"

bool WebRenderNeighbours::GetFileID(const std::string& sPath, int& iFileID)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetFileID(sPath, iFileID);
}

bool WebRenderNeighbours::GetFileName(int iFileID, std::string& sPath)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetFileName(iFileID, sPath);
}

bool WebRenderNeighbours::IsModifiedFile(int iFileID, bool& bModified)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->IsModifiedFile(iFileID, bModified);
}

// The output text is left alone when no project binder exists, so a reused string would still hold
// the previous file's content.
bool WebRenderNeighbours::GetFileContent(int iFileID, std::string& sText)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetFileContent(iFileID, sText);
}

bool WebRenderNeighbours::GetFileContent(const std::string& sPath, std::string& sText)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetFileContent(sPath, sText);
}

// Without a binder lTime keeps the caller's value. WebRenderManager passes 0, which does not count
// as newer than an indexed file's stamp of 0 or more.
bool WebRenderNeighbours::GetFileLastModificationDate(int iFileID, long& lTime)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetFileLastModificationDate(iFileID, lTime);
}

bool WebRenderNeighbours::GetAllPreviewableFiles(std::vector<SFileInfo>& vFiles, bool bOnlyModified)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetAllPreviewableFiles(vFiles, bOnlyModified);
}

// A loop that feeds iLastID back in as iAfterID must stop on false, since without a binder iLastID
// does not move.
bool WebRenderNeighbours::GetPreviewableFilesAfter(int iAfterID, size_t uMax, std::vector<SFileInfo>& vFiles, int& iLastID)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetPreviewableFilesAfter(iAfterID, uMax, vFiles, iLastID);
}

bool WebRenderNeighbours::GetModifiedTexts(std::map<std::string, std::string>& mTexts)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetModifiedTexts(mTexts);
}

// The main editor comes from the project binder, the active one from the editor binder. One can
// therefore be known while the other is not, and CssToParse falls back from the first to the
// second.
bool WebRenderNeighbours::GetMainEditorID(int iInterfaceID, int& iEditorID)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetMainEditorID(iInterfaceID, iEditorID);
}

bool WebRenderNeighbours::GetEditor2ID(int iInterfaceID, int& iEditorID)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetEditor2ID(iInterfaceID, iEditorID);
}

bool WebRenderNeighbours::GetShowedCssFile(int iInterfaceID, int& iFileID)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetShowedCssFile(iInterfaceID, iFileID);
}

bool WebRenderNeighbours::OnShowFile(int iInterfaceID, int iFileID, bool bFocus, bool bShowArea)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->OnShowFile(iInterfaceID, iFileID, bFocus, bShowArea);
}

bool WebRenderNeighbours::GetActiveEditorID(int& iEditorID)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->GetActiveEditorID(iEditorID);
}

// Asks the editor binder, whereas GetShowedCssFile asks the project binder. A click inside the
// style sheet uses this one, and choosing a sheet for a clicked element uses the other.
bool WebRenderNeighbours::GetEditor2FileID(int iInterfaceID, int& iFileID)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->GetEditor2FileID(iInterfaceID, iFileID);
}

bool WebRenderNeighbours::LoadCssClassIdKeywords(int iEditorID, const std::string& sClasses, const std::string& sIds)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->LoadCssClassIdKeywords(iEditorID, sClasses, sIds);
}

bool WebRenderNeighbours::LoadHTMLClassIdAndTagsKeywords(int iEditorID, const std::string& sClasses, const std::string& sIds,
                                                         const std::string& sTags)
{
    return EditorBinder::HasInstance() &&
           EditorBinder::GetThis()->LoadHTMLClassIdAndTagsKeywords(iEditorID, sClasses, sIds, sTags);
}

bool WebRenderNeighbours::RemoveAllRulesMarkers(int iEditorID)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->RemoveAllRulesMarkers(iEditorID);
}

bool WebRenderNeighbours::FoldAll(int iEditorID)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->FoldAll(iEditorID);
}

// Line numbers pass through unshifted. Those from the CSS index count from 0, so an override or
// receiver must count the same way.
bool WebRenderNeighbours::MarkRule(int iEditorID, int iFirstLine, int iLastLine)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->MarkRule(iEditorID, iFirstLine, iLastLine);
}

bool WebRenderNeighbours::ExpandLine(int iEditorID, int iLine)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->ExpandLine(iEditorID, iLine);
}

bool WebRenderNeighbours::GoToLineNotFocus(int iEditorID, int iLine)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->GoToLineNotFocus(iEditorID, iLine);
}

bool WebRenderNeighbours::GetActiveInterfaceID(int& iInterfaceID)
{
    return InterfaceBinder::HasInstance() && InterfaceBinder::GetThis()->GetActiveInterfaceID(iInterfaceID);
}

// The record comes back untyped, so the caller must cast it to the type that belongs to eType; a
// mismatch is not noticed by the compiler.
bool WebRenderNeighbours::GetSettingsInfo(ESM_SettingsType eType, void*& pRecord)
{
    return SettingsBinder::HasInstance() && SettingsBinder::GetThis()->GetInfo(eType, pRecord);
}

// On false without a binder, the job has not been handed to anyone and is still the caller's to
// deal with.
bool WebRenderNeighbours::AddProjectFromWebsiteOk(CAddPFWebsite* pJob)
{
    return RemoteBinder::HasInstance() && RemoteBinder::GetThis()->AddProjectFromWebsiteOk(pJob);
}

// From here down the calls lead back to the preview side through its own binder, so callers need
// no pointer to the manager.
bool WebRenderNeighbours::GetCurrentHtmlContent(const std::string& sPath, std::string& sHtml)
{
    return WebRenderBinder::HasInstance() && WebRenderBinder::GetThis()->GetCurrentHtmlContent(sPath, sHtml);
}

bool WebRenderNeighbours::GetCurrentHtmlSource(std::shared_ptr<const std::string>& pHtml)
{
    return WebRenderBinder::HasInstance() && WebRenderBinder::GetThis()->GetCurrentHtmlSource(pHtml);
}

bool WebRenderNeighbours::AdoptCustomIds(std::vector<int32_t>& vLines)
{
    return WebRenderBinder::HasInstance() && WebRenderBinder::GetThis()->AdoptCustomIds(vLines);
}

// Call this once per page and SendRelatedHtmlStructure after the last one: the manager queues the
// IDs and empties the queue when it sends.
bool WebRenderNeighbours::LoadRelatedHtmlStructure(std::string& sPath, int iFileID)
{
    return WebRenderBinder::HasInstance() && WebRenderBinder::GetThis()->LoadRelatedHtmlStructure(sPath, iFileID);
}

bool WebRenderNeighbours::SendRelatedHtmlStructure()
{
    return WebRenderBinder::HasInstance() && WebRenderBinder::GetThis()->SendRelatedHtmlStructure();
}

// For a caller that has already gathered the names itself, so the manager need not read and parse
// the queued pages again.
bool WebRenderNeighbours::SendRelatedPages(RelatedPageNames& names)
{
    return WebRenderBinder::HasInstance() && WebRenderBinder::GetThis()->SendRelatedPages(names);
}
