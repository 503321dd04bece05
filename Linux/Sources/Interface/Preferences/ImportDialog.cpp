/*
 * Puts up an open panel for a theme file and hands the chosen path to the settings binder.
 * setDialogInfo must come before show, which copies the values into the new panel. m_pOpenPanel is
 * set only while the panel is up, and close and the alert do nothing without it.
 */
#include "ImportDialog.h"

#include "AlertSheet.h"
#include "CoreText.h"
#include "OpenPanel.h"
#include "SettingsBinder.h"

// A panel still up is a window of the Preferences window and goes with it.
ImportDialog::~ImportDialog() = default;

void ImportDialog::setDialogInfo(const std::string& extension, const std::string& location)
{
    m_pExtension = extension;
    m_pLocation = location;
}

void ImportDialog::show(wxWindow* pWindow)
{
    if (m_pOpenPanel != nullptr)
        return;
    SOpenPanelSetup setup;
    setup.sExtension = m_pExtension;
    setup.sNameFieldLabel = TranslatedText(65, "Import:");
    setup.sStartFolder = m_pLocation;
    setup.sTitle = "Import";
    m_pOpenPanel = new OpenPanel(pWindow, setup);
    m_pOpenPanel->setOnOk([](OpenPanel& panel) {
        // An OK with no chosen path is ignored, and only the first path is used.
        if (!panel.chosenPaths().empty() && SettingsBinder::HasInstance())
            SettingsBinder::GetThis()->OnImportThemeDialogOK(panel.chosenPaths().front());
    });
    // Clearing the pointer lets the next show create a new panel.
    m_pOpenPanel->begin(pWindow, [this](OpenPanel&, int) { m_pOpenPanel = nullptr; });
}

void ImportDialog::close()
{
    if (m_pOpenPanel != nullptr)
        m_pOpenPanel->close();
}

void ImportDialog::alertWrongFile(const SShow_IT_WrongThemeFile& alert)
{
    if (m_pOpenPanel != nullptr)
        AlertSheet::begin(m_pOpenPanel, AlertSheet::oneButtonTextsOf(alert), [](int iAnswer) {
            if (iAnswer == AlertSheet::EAS_Default && SettingsBinder::HasInstance())
                SettingsBinder::GetThis()->On_IT_WrongThemeFile_OK();
        });
}
