#pragma once

#include "PluginsNeighbours.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The plug-ins manager's neighbours for tests: the folders, the version, the
// editors, files, languages and tags are answered from members (nullopt or
// a missing key refuses), and every task-bar call and every editor change is
// written down as a line of text.
class RecordingPluginsNeighbours : public PluginsNeighbours
{
public:
    bool GetAppVersion(std::string& sVersion, int& iBuild) override;
    bool GetBundlePluginsFolder(std::string& sFolder) override;
    bool GetUserPluginsFolder(std::string& sFolder) override;
    bool ShowTaskBarMessage() override;
    bool SendTaskBarMessage(const wxString& sText, bool bLink) override;
    bool HideTaskBarMessage() override;
    bool GetActiveEditorID(int& iEditorID) override;
    bool GetActiveEditorFileID(int& iFileID) override;
    bool GetCurStrContent(int iEditorID, std::string& sText) override;
    bool GetSelectedText(int iEditorID, std::string& sText) override;
    bool ModifyCurStrContent(int iEditorID, const std::string& sText, bool bFocus, bool bActivate) override;
    bool ReplaceSelectedText(int iEditorID, const std::string& sText) override;
    bool InsertTextAndSetPos(int iEditorID, const std::string& sText, int iPosition) override;
    bool GoToLine(int iEditorID, int iLine) override;
    bool ShowTooltip(int iEditorID, const std::string& sText) override;
    bool GetFileName(int iFileID, std::string& sPath) override;
    bool GetLangInfo(int iFileID, int& iLangID, std::string& sName, std::string& sShortName) override;
    bool GetBundleSnippetsFolder(std::string& sFolder) override;
    bool GetUserSnippetsFolder(std::string& sFolder) override;
    bool GetTags(const std::string& sLanguage, std::map<std::string, STagNode>& mTags) override;

    struct SLanguage
    {
        int iID;
        std::string sName;
        std::string sShortName;
    };

    std::optional<std::string> m_sBundleFolder;
    std::optional<std::string> m_sUserFolder;
    std::string m_sVersion = "2.0";
    std::optional<int> m_iBuild = 1;
    std::vector<std::string> m_vLines;

    std::optional<int> m_iActiveEditor = -1;
    std::optional<int> m_iActiveFile = -1;
    // Editors 0 and 1 answer; any other id is refused, as the editor
    // manager does. A refusing editor refuses every operation.
    std::map<int, std::string> m_mTexts = {{0, "main text"}, {1, "second text"}};
    std::map<int, std::string> m_mSelections = {{0, "main sel"}, {1, "second sel"}};
    bool m_bEditorRefuses = false;
    std::map<int, std::string> m_mFileNames;
    std::map<int, SLanguage> m_mLanguages;
    std::optional<std::string> m_sBundleSnippets;
    std::optional<std::string> m_sUserSnippets;
    std::map<std::string, std::vector<std::string>> m_mTags;
};
