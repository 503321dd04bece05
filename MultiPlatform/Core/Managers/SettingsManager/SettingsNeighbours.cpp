/*
 * Forwards requests from the settings manager to the project, editor and web-render binders. Each
 * method tests HasInstance first, and the short-circuit keeps GetThis from being called when there
 * is none. A false answer can therefore mean either a missing binder or a refusal by the binder
 * itself.
 */
#include "SettingsNeighbours.h"

#include "EditorBinder.h"
#include "ProjectBinder.h"
#include "WebRenderBinder.h"

bool SettingsNeighbours::GetColorThemes(std::vector<SColorThemeInfo>& vThemes)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetColorThemes(vThemes);
}

bool SettingsNeighbours::GetBundleColorThemes(std::vector<SColorThemeInfo>& vThemes)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetBundleColorThemes(vThemes);
}

bool SettingsNeighbours::GetUserColorThemesFolder(std::string& sFolder)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetUserColorThemesFolder(sFolder);
}

// RunTransferTool does not look at the answer but at the path: one left empty is reported as a
// program that was not found.
bool SettingsNeighbours::GetImportExportExec(std::string& sPath)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetImportExportExec(sPath);
}

bool SettingsNeighbours::GetSharedSettingsFile(std::string& sPath)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetSharedSettingsFile(sPath);
}

bool SettingsNeighbours::GetDefaultLocation(std::string& sLocation)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetDefaultLocation(sLocation);
}

bool SettingsNeighbours::SelectShowCurrentFile()
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->SelectShowCurrentFile();
}

bool SettingsNeighbours::RefreshAllEditorSettings()
{
    // PreferencesImportTheme ignores this answer, so an import also completes when no editor
    // exists.
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->RefreshAllEditorSettings();
}

bool SettingsNeighbours::SetFavoriteBrowser(int iIndex)
{
    return WebRenderBinder::HasInstance() && WebRenderBinder::GetThis()->SetFavoriteBrowser(iIndex);
}
