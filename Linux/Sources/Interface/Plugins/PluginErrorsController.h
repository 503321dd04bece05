#pragma once

#include "PluginsRecords.h"

#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

class wxTreeCtrl;
class wxTreeEvent;

// The tree of the plug-in errors window: one header per refused plug-in,
// with a row per line of its error text.
class PluginErrorsController
{
public:
    // Opens a folder in the desktop's file browser.
    using FolderOpener = std::function<void(const std::string& sFolder)>;
    // Replaces the opener; an empty one brings the desktop's back.
    static void setFolderOpener(FolderOpener fnOpener);

    explicit PluginErrorsController(wxTreeCtrl* pTree);

    void initOutlineViewData();
    void WipeOutlineView();
    void addErrorItem(const SPluginErrorInfo& info);
    // A double click or Return on a row.
    void errorDoubleClick();

    // The plug-in's folder name from its info.json path.
    static std::string HeaderName(const std::string& sInfoPath);
    // The rows of an error text.
    static std::vector<std::string> ErrorLines(const std::string& sErrors);
    // The text in lines no wider than iWidth as fnWidth measures them:
    // broken at spaces, and inside a word wider than a line.
    static wxString Wrapped(const wxString& text, int iWidth, const std::function<int(const wxString&)>& fnWidth);

    wxTreeCtrl* outlineView() const { return m_pPluginsOutlineView; }

private:
    void wrapErrors();

    wxTreeCtrl* m_pPluginsOutlineView;
};
