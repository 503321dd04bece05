/*
 * Gives a GTK file chooser its filters and its starting name. AllowedTypes gathers extensions from
 * two settings records, and ConfigureSavePanel joins them into one filter, added ahead of one that
 * admits every file.
 */
#include "ConfigureSavePanel.h"

#include "SettingsRecord.h"

#include "ExtraSettings.h"
#include "LanguagesInfo.h"
#include "SavePanel.h"

#include <wx/filename.h>

#include <gtk/gtk.h>

#include <vector>

namespace
{

// The allowed types in their order; repeated extensions are kept.
std::vector<std::string> AllowedTypes()
{
    ExtraSettings* pSettings = SettingsRecord<ExtraSettings>(ESM_ExtraSettings);
    // Without a settings record the list still starts with html, so the first filter has a pattern
    // even when no language adds one.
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

// The file types are the chooser's filters; "any other type" is the last.
void ConfigureSavePanel(SavePanel& panel, const std::string& path)
{
    std::string sNames;
    GtkFileFilter* pTypes = gtk_file_filter_new();
    for (const std::string& type : AllowedTypes())
    {
        // The types html and css give the name "html, css" and the patterns *.html and *.css.
        sNames += (sNames.empty() ? "" : ", ") + type;
        gtk_file_filter_add_pattern(pTypes, ("*." + type).c_str());
    }
    gtk_file_filter_set_name(pTypes, sNames.c_str());
    GtkFileFilter* pAny = gtk_file_filter_new();
    gtk_file_filter_set_name(pAny, "All files");
    gtk_file_filter_add_pattern(pAny, "*");
    // The chooser takes ownership of both filters, so they are not released here.
    gtk_file_chooser_add_filter(panel.chooser(), pTypes);
    gtk_file_chooser_add_filter(panel.chooser(), pAny);
    gtk_file_chooser_set_create_folders(panel.chooser(), TRUE);
    if (path.empty())
    {
        panel.setName("Untitled");
        return;
    }
    // For /home/a/page.html the folder is /home/a and the name page.html, extension included.
    const wxFileName file(wxString::FromUTF8(path));
    panel.setFolder(file.GetPath());
    panel.setName(file.GetFullName());
}
