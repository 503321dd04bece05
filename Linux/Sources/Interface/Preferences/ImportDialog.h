#pragma once

#include "SSettingsCodeRecords.h"

#include <string>

class OpenPanel;
class wxWindow;

// The open panel in which a colour theme file is chosen. Every file is
// handed to the core, which closes the panel or puts its alert on it.
class ImportDialog
{
public:
    ImportDialog() = default;
    ~ImportDialog();
    ImportDialog(const ImportDialog&) = delete;
    ImportDialog& operator=(const ImportDialog&) = delete;

    void setDialogInfo(const std::string& extension, const std::string& location);
    void show(wxWindow* pWindow);
    void close();
    void alertWrongFile(const SShow_IT_WrongThemeFile& alert);
    OpenPanel* openPanel() const { return m_pOpenPanel; }

private:
    std::string m_pLocation;
    std::string m_pExtension;
    OpenPanel* m_pOpenPanel = nullptr;
};
