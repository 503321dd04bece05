/*
 * Forwards requests about the project, the editors and tags to three singletons: ProjectBinder,
 * EditorBinder and HelperBinder. Each method first asks HasInstance and calls GetThis only when
 * that is true, so a binder that isn't there gives false without being touched. Otherwise the
 * binder's own answer is returned, for the plug-in folders together with a check of the output. No
 * state is kept between calls.
 */
#include "PluginsNeighbours.h"

#include "EditorBinder.h"
#include "HelperBinder.h"
#include "ProjectBinder.h"

bool PluginsNeighbours::GetAppVersion(std::string& sVersion, int& iBuild)
{
    // Both outputs are set before the binder is looked up, so when it is missing the caller sees
    // an empty version and build -1, not values from an earlier call.
    sVersion.clear();
    iBuild = -1;
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetAppVersion(sVersion, iBuild);
}

bool PluginsNeighbours::GetBundlePluginsFolder(std::string& sFolder)
{
    // The binder answers true whenever it is started, whatever it found.
    sFolder.clear();
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetBundlePluginsFolder(sFolder) && !sFolder.empty();
}

bool PluginsNeighbours::GetUserPluginsFolder(std::string& sFolder)
{
    // Without this, a folder left over in sFolder, say "/old", would pass the empty() test if the
    // binder answered true without writing, and would be taken for a found folder.
    sFolder.clear();
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetUserPluginsFolder(sFolder) && !sFolder.empty();
}

bool PluginsNeighbours::ShowTaskBarMessage()
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->ShowTaskBarMessage();
}

bool PluginsNeighbours::SendTaskBarMessage(const wxString& sText, bool bLink)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->SendTaskBarMessage(sText, bLink);
}

bool PluginsNeighbours::HideTaskBarMessage()
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->HideTaskBarMessage();
}

bool PluginsNeighbours::GetActiveEditorID(int& iEditorID)
{
    // With no binder iEditorID stays as passed in, unlike the outputs of the plug-in folder
    // getters, which are reset first.
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->GetActiveEditorID(iEditorID);
}

bool PluginsNeighbours::GetActiveEditorFileID(int& iFileID)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->GetActiveEditorFileID(iFileID);
}

bool PluginsNeighbours::GetCurStrContent(int iEditorID, std::string& sText)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->GetCurStrContent(iEditorID, sText);
}

bool PluginsNeighbours::GetSelectedText(int iEditorID, std::string& sText)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->GetSelectedText(iEditorID, sText);
}

bool PluginsNeighbours::ModifyCurStrContent(int iEditorID, const std::string& sText, bool bFocus, bool bActivate)
{
    // bFocus and bActivate have the same type, so swapped arguments would still compile; keep them
    // in this order.
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->ModifyCurStrContent(iEditorID, sText, bFocus, bActivate);
}

bool PluginsNeighbours::ReplaceSelectedText(int iEditorID, const std::string& sText)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->ReplaceSelectedText(iEditorID, sText);
}

bool PluginsNeighbours::InsertTextAndSetPos(int iEditorID, const std::string& sText, int iPosition)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->InsertTextAndSetPos(iEditorID, sText, iPosition);
}

bool PluginsNeighbours::GoToLine(int iEditorID, int iLine)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->GoToLine(iEditorID, iLine);
}

bool PluginsNeighbours::ShowTooltip(int iEditorID, const std::string& sText)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->ShowTooltip(iEditorID, sText);
}

bool PluginsNeighbours::GetFileName(int iFileID, std::string& sPath)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetFileName(iFileID, sPath);
}

bool PluginsNeighbours::GetLangInfo(int iFileID, int& iLangID, std::string& sName, std::string& sShortName)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetLangInfo(iFileID, iLangID, sName, sShortName);
}

bool PluginsNeighbours::GetBundleSnippetsFolder(std::string& sFolder)
{
    // The path is neither cleared first nor tested for being empty, unlike the plug-in folders, so
    // a caller can't take true alone as proof of a usable path.
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetBundleSnippetsFolder(sFolder);
}

bool PluginsNeighbours::GetUserSnippetsFolder(std::string& sFolder)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetUserSnippetsFolder(sFolder);
}

bool PluginsNeighbours::GetTags(const std::string& sLanguage, std::map<std::string, STagNode>& mTags)
{
    // When the helper binder is missing, mTags keeps the entries it came with.
    return HelperBinder::HasInstance() && HelperBinder::GetThis()->GetTags(sLanguage, mTags);
}
