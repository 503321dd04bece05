#pragma once

#include "STagNode.h"

#include <map>
#include <string>
#include <wx/string.h>

// Every call the plug-ins manager makes to another binder. This default
// forwards each to that binder's singleton; a missing binder is a refusal.
// Tests put a recorder in its place.
class PluginsNeighbours
{
public:
    virtual ~PluginsNeighbours() = default;

    // The outputs are set before asking; an empty folder is a refusal.
    virtual bool GetAppVersion(std::string& sVersion, int& iBuild);
    virtual bool GetBundlePluginsFolder(std::string& sFolder);
    virtual bool GetUserPluginsFolder(std::string& sFolder);

    // The task bar of the main window.
    virtual bool ShowTaskBarMessage();
    virtual bool SendTaskBarMessage(const wxString& sText, bool bLink);
    virtual bool HideTaskBarMessage();

    // The editors. The active editor's file is answered true whenever the
    // editor binder is started, so callers preset the id.
    virtual bool GetActiveEditorID(int& iEditorID);
    virtual bool GetActiveEditorFileID(int& iFileID);
    virtual bool GetCurStrContent(int iEditorID, std::string& sText);
    virtual bool GetSelectedText(int iEditorID, std::string& sText);
    virtual bool ModifyCurStrContent(int iEditorID, const std::string& sText, bool bFocus, bool bActivate);
    virtual bool ReplaceSelectedText(int iEditorID, const std::string& sText);
    virtual bool InsertTextAndSetPos(int iEditorID, const std::string& sText, int iPosition);
    virtual bool GoToLine(int iEditorID, int iLine);
    virtual bool ShowTooltip(int iEditorID, const std::string& sText);

    // Files, languages and snippet folders of the project manager.
    virtual bool GetFileName(int iFileID, std::string& sPath);
    virtual bool GetLangInfo(int iFileID, int& iLangID, std::string& sName, std::string& sShortName);
    virtual bool GetBundleSnippetsFolder(std::string& sFolder);
    virtual bool GetUserSnippetsFolder(std::string& sFolder);

    // The tag tree of a language, by its name.
    virtual bool GetTags(const std::string& sLanguage, std::map<std::string, STagNode>& mTags);
};
