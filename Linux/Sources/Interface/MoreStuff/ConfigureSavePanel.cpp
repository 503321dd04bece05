#include "ConfigureSavePanel.h"

#include "SettingsRecord.h"

#include "ExtraSettings.h"
#include "LanguagesInfo.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

#include <vector>

namespace
{

// The allowed types in their order; repeated extensions are kept.
std::vector<std::string> AllowedTypes()
{
    ExtraSettings* pSettings = SettingsRecord<ExtraSettings>(ESM_ExtraSettings);
    std::vector<std::string> vTypes{pSettings != nullptr
                                        ? pSettings->GetProgramSettingAsString("DefaultEditorExtension", "html")
                                        : std::string("html")};
    std::vector<std::string> vLanguages;
    if (LanguagesInfo* pLanguages = SettingsRecord<LanguagesInfo>(ESM_Languages))
        pLanguages->GetLanguageExtensions(vLanguages);
    vTypes.insert(vTypes.end(), vLanguages.begin(), vLanguages.end());
    return vTypes;
}

} // namespace

// The chooser makes folders itself; "any other type" is the last filter.
void ConfigureSavePanel(wxFileDialog& dialog, const std::string& path)
{
    wxString names;
    wxString patterns;
    for (const std::string& type : AllowedTypes())
    {
        const wxString extension = wxString::FromUTF8(type);
        names += (names.empty() ? "" : ", ") + extension;
        patterns += (patterns.empty() ? "*." : ";*.") + extension;
    }
    dialog.SetWildcard(names + "|" + patterns + "|All files|*");
    if (path.empty())
    {
        dialog.SetFilename("Untitled");
        return;
    }
    const wxFileName file(wxString::FromUTF8(path));
    dialog.SetDirectory(file.GetPath());
    dialog.SetFilename(file.GetFullName());
}
