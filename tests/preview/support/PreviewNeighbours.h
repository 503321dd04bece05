#pragma once

#include "WebRenderNeighbours.h"

#include <string>
#include <vector>

class ProjectManager;
class RecordingNeighbours;
class WebRenderManager;

// The preview's neighbours for tests: the project questions go to a real
// project manager, settings to real records, and the editor, interface and
// remote calls are written down as lines such as "MarkRule 1 3 5".
class PreviewNeighbours : public WebRenderNeighbours
{
public:
    PreviewNeighbours(ProjectManager& project, RecordingNeighbours& settings) : m_project(project), m_settings(settings) {}

    bool GetFileID(const std::string& sPath, int& iFileID) override;
    bool GetFileName(int iFileID, std::string& sPath) override;
    bool IsModifiedFile(int iFileID, bool& bModified) override;
    bool GetFileContent(int iFileID, std::string& sText) override;
    bool GetFileContent(const std::string& sPath, std::string& sText) override;
    bool GetFileLastModificationDate(int iFileID, long& lTime) override;
    bool GetAllPreviewableFiles(std::vector<SFileInfo>& vFiles, bool bOnlyModified) override;
    bool GetPreviewableFilesAfter(int iAfterID, size_t uMax, std::vector<SFileInfo>& vFiles, int& iLastID) override;
    bool GetModifiedTexts(std::map<std::string, std::string>& mTexts) override;
    bool GetMainEditorID(int iInterfaceID, int& iEditorID) override;
    bool GetEditor2ID(int iInterfaceID, int& iEditorID) override;
    bool GetShowedCssFile(int iInterfaceID, int& iFileID) override;
    bool OnShowFile(int iInterfaceID, int iFileID, bool bFocus, bool bShowArea) override;

    bool GetActiveEditorID(int& iEditorID) override;
    bool GetEditor2FileID(int iInterfaceID, int& iFileID) override;
    bool LoadCssClassIdKeywords(int iEditorID, const std::string& sClasses, const std::string& sIds) override;
    bool LoadHTMLClassIdAndTagsKeywords(int iEditorID, const std::string& sClasses, const std::string& sIds,
                                        const std::string& sTags) override;
    bool RemoveAllRulesMarkers(int iEditorID) override;
    bool FoldAll(int iEditorID) override;
    bool MarkRule(int iEditorID, int iFirstLine, int iLastLine) override;
    bool ExpandLine(int iEditorID, int iLine) override;
    bool GoToLineNotFocus(int iEditorID, int iLine) override;

    bool GetActiveInterfaceID(int& iInterfaceID) override;
    bool GetSettingsInfo(ESM_SettingsType eType, void*& pRecord) override;
    bool AddProjectFromWebsiteOk(CAddPFWebsite* pJob) override;

    bool GetCurrentHtmlContent(const std::string& sPath, std::string& sHtml) override;
    bool LoadRelatedHtmlStructure(std::string& sPath, int iFileID) override;
    bool SendRelatedHtmlStructure() override;
    // Recorded as "SendRelatedPages" and the class names, ids and tags, each
    // list after a "|".
    bool SendRelatedPages(RelatedPageNames& names) override;

    // The recorded calls whose line begins with the prefix, in call order.
    std::vector<std::string> Calls(const std::string& sPrefix = std::string()) const;
    void ClearCalls() { m_vCalls.clear(); }

    // Texts read by path into a buffer that had no room for them.
    int m_iGrownReads = 0;
    int m_iActiveInterface = -1;
    int m_iActiveEditor = 0;
    // The file the second editor shows (-1: none).
    int m_iEditor2File = -1;
    // The preview manager the page server and the scanner report to.
    WebRenderManager* m_pPreview = nullptr;
    bool m_bSettingsAvailable = true;

private:
    void Record(const std::string& sLine) { m_vCalls.push_back(sLine); }

    ProjectManager& m_project;
    RecordingNeighbours& m_settings;
    std::vector<std::string> m_vCalls;
};
