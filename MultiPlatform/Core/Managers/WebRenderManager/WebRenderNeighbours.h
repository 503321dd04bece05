#pragma once

#include "ESM_SettingsType.h"
#include "SFileInfo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CAddPFWebsite;
class RelatedPageNames;

// Every call the preview core makes to another manager. This default
// forwards each to that manager's binder singleton and answers false when
// the binder is gone; tests put their own in its place.
class WebRenderNeighbours
{
public:
    virtual ~WebRenderNeighbours() = default;

    // Project model.
    virtual bool GetFileID(const std::string& sPath, int& iFileID);
    virtual bool GetFileName(int iFileID, std::string& sPath);
    virtual bool IsModifiedFile(int iFileID, bool& bModified);
    virtual bool GetFileContent(int iFileID, std::string& sText);
    virtual bool GetFileContent(const std::string& sPath, std::string& sText);
    virtual bool GetFileLastModificationDate(int iFileID, long& lTime);
    virtual bool GetAllPreviewableFiles(std::vector<SFileInfo>& vFiles, bool bOnlyModified);
    virtual bool GetPreviewableFilesAfter(int iAfterID, size_t uMax, std::vector<SFileInfo>& vFiles, int& iLastID);
    virtual bool GetModifiedTexts(std::map<std::string, std::string>& mTexts);
    virtual bool GetMainEditorID(int iInterfaceID, int& iEditorID);
    virtual bool GetEditor2ID(int iInterfaceID, int& iEditorID);
    virtual bool GetShowedCssFile(int iInterfaceID, int& iFileID);
    virtual bool OnShowFile(int iInterfaceID, int iFileID, bool bFocus, bool bShowArea);

    // Editors.
    virtual bool GetActiveEditorID(int& iEditorID);
    virtual bool GetEditor2FileID(int iInterfaceID, int& iFileID);
    virtual bool LoadCssClassIdKeywords(int iEditorID, const std::string& sClasses, const std::string& sIds);
    virtual bool LoadHTMLClassIdAndTagsKeywords(int iEditorID, const std::string& sClasses, const std::string& sIds,
                                                const std::string& sTags);
    virtual bool RemoveAllRulesMarkers(int iEditorID);
    virtual bool FoldAll(int iEditorID);
    virtual bool MarkRule(int iEditorID, int iFirstLine, int iLastLine);
    virtual bool ExpandLine(int iEditorID, int iLine);
    virtual bool GoToLineNotFocus(int iEditorID, int iLine);

    // Interface: the active window.
    virtual bool GetActiveInterfaceID(int& iInterfaceID);

    // Settings: the settings manager's record of that type.
    virtual bool GetSettingsInfo(ESM_SettingsType eType, void*& pRecord);

    // Remote: a web-site job handed back.
    virtual bool AddProjectFromWebsiteOk(CAddPFWebsite* pJob);

    // The preview manager itself, for the page server and the page scanner,
    // which live beside the views.
    virtual bool GetCurrentHtmlContent(const std::string& sPath, std::string& sHtml);
    virtual bool GetCurrentHtmlSource(std::shared_ptr<const std::string>& pHtml);
    virtual bool AdoptCustomIds(std::vector<int32_t>& vLines);
    virtual bool LoadRelatedHtmlStructure(std::string& sPath, int iFileID);
    virtual bool SendRelatedHtmlStructure();
    virtual bool SendRelatedPages(RelatedPageNames& names);
};
