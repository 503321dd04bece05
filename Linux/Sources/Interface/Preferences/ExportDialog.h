#pragma once

#include "SSettingsCodeRecords.h"

#include <optional>
#include <string>

class SavePanel;
class wxWindow;

// The save panel in which a colour theme file is named. It stays up while
// the core checks the name, with the core's alerts on it.
class ExportDialog
{
public:
    ExportDialog() = default;
    ~ExportDialog();
    ExportDialog(const ExportDialog&) = delete;
    ExportDialog& operator=(const ExportDialog&) = delete;

    // filename: none when the core gave no name at all.
    void setDialogInfo(const std::optional<std::string>& filename, const std::string& location,
                       const std::string& extension, bool bIsFromPreferencesOK, bool bIsFromModifiedDropdown,
                       bool bIsFromSaveAs);
    void show(wxWindow* pWindow);
    // The typed name with the theme extension in place of its own.
    void panelUserEnteredFilename();
    void close();
    void alertEmptyFilename(const SShow_ET_FileNameIsEmpty& alert);
    void alertInvalidFilename(const SShow_ET_NotValidFileName& alert);
    void alertFileExists(const SShow_ET_FileNameExistsInFS& alert);
    void alertNameMatchAppTheme(const std::string& name);

    SavePanel* savePanel() const { return m_pSavePanel; }
    static std::string WithExtension(const std::string& name, const std::string& extension);

private:
    void cancelled();

    std::optional<std::string> m_pFilename;
    std::string m_pLocation;
    std::string m_sExtension;
    SavePanel* m_pSavePanel = nullptr;
    bool m_bIsFromPreferencesOK = false;
    bool m_bIsFromModifiedDropdown = false;
    bool m_bIsFromSaveAs = false;
};
