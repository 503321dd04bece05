/*
 * Puts up a save panel for a theme file and passes the typed name, with the theme extension, to
 * the settings binder. setDialogInfo must come before show, which reads the name and folder, while
 * the three origin flags are kept for the answers. m_pSavePanel is set only while the panel is up,
 * and the alerts, close and the confirm step do nothing without it. When the panel ends other than
 * by OK, the flags decide how the pending theme changes are undone.
 */
#include "ExportDialog.h"

#include "AlertSheet.h"
#include "CoreText.h"
#include "SavePanel.h"
#include "SettingsBinder.h"

namespace
{

SettingsBinder* ExportSettings()
{
    return SettingsBinder::HasInstance() ? SettingsBinder::GetThis() : nullptr;
}

} // namespace

// A panel still up is a window of the Preferences window and goes with it.
ExportDialog::~ExportDialog() = default;

void ExportDialog::setDialogInfo(const std::optional<std::string>& filename, const std::string& location,
                                 const std::string& extension, bool bIsFromPreferencesOK,
                                 bool bIsFromModifiedDropdown, bool bIsFromSaveAs)
{
    m_pFilename = filename;
    m_pLocation = location;
    m_sExtension = extension;
    m_bIsFromPreferencesOK = bIsFromPreferencesOK;
    m_bIsFromModifiedDropdown = bIsFromModifiedDropdown;
    m_bIsFromSaveAs = bIsFromSaveAs;
}

void ExportDialog::show(wxWindow* pWindow)
{
    // A second request while the panel is up is ignored, so the pointer to the open panel is not
    // overwritten.
    if (m_pSavePanel != nullptr)
        return;
    m_pSavePanel = new SavePanel(pWindow, CoreText(TranslatedText(19, "Export:")), "Save", false);
    m_pSavePanel->SetTitle("Export");
    if (m_pFilename)
    {
        // Only the part after the last slash is offered: "themes/Ocean.xml" gives "Ocean.xml". A
        // name that is present but empty stays empty; "Untitled" is for no name at all.
        const size_t iSlash = m_pFilename->rfind('/');
        m_pSavePanel->setName(CoreText(iSlash == std::string::npos ? *m_pFilename : m_pFilename->substr(iSlash + 1)));
        m_pSavePanel->setFolder(CoreText(m_pLocation));
    }
    else
        m_pSavePanel->setName("Untitled");
    m_pSavePanel->setOnConfirm([this] { panelUserEnteredFilename(); });
    m_pSavePanel->begin(pWindow, [this](int iCode) {
        // The pointer is cleared before cancelled runs, so calls back into this object during the
        // undo find no panel, and a later show can create a new one.
        m_pSavePanel = nullptr;
        if (iCode != wxID_OK)
            cancelled();
    });
}

// Replaces what follows the last dot. With extension "xml", "Ocean.txt" and "Ocean" both give
// "Ocean.xml", and "a.b.c" gives "a.b.xml". A leading dot is part of the name, so ".ocean" becomes
// ".ocean.xml".
std::string ExportDialog::WithExtension(const std::string& name, const std::string& extension)
{
    const size_t iDot = name.rfind('.');
    const std::string stem = iDot == std::string::npos || iDot == 0 ? name : name.substr(0, iDot);
    return stem + "." + extension;
}

void ExportDialog::panelUserEnteredFilename()
{
    if (m_pSavePanel == nullptr || ExportSettings() == nullptr)
        return;
    ExportSettings()->OnExportThemeDialogOK(WithExtension(m_pSavePanel->nameUtf8(), m_sExtension),
                                      m_pSavePanel->locationUtf8(), m_bIsFromPreferencesOK,
                                      m_bIsFromModifiedDropdown, m_bIsFromSaveAs);
}

void ExportDialog::close()
{
    if (m_pSavePanel != nullptr)
        m_pSavePanel->end();
}

// Leaving the theme pop-up's save discards the changes. Leaving a save that came from OK or Save
// As resets to the original instead. OK wins when both it and the pop-up flag are set, and with no
// flag set nothing is called.
void ExportDialog::cancelled()
{
    if (ExportSettings() == nullptr)
        return;
    if (m_bIsFromModifiedDropdown && !m_bIsFromPreferencesOK)
        ExportSettings()->SMT_DiscardModifications(false);
    else if (m_bIsFromPreferencesOK || m_bIsFromSaveAs)
        ExportSettings()->SMT_ResetToOriginal();
}

void ExportDialog::alertEmptyFilename(const SShow_ET_FileNameIsEmpty& alert)
{
    if (m_pSavePanel != nullptr)
        AlertSheet::begin(m_pSavePanel, AlertSheet::oneButtonTextsOf(alert), [](int iAnswer) {
            if (iAnswer == AlertSheet::EAS_Default && ExportSettings() != nullptr)
                ExportSettings()->On_ET_FileNameIsEmpty_OK();
        });
}

void ExportDialog::alertInvalidFilename(const SShow_ET_NotValidFileName& alert)
{
    if (m_pSavePanel != nullptr)
        AlertSheet::begin(m_pSavePanel, AlertSheet::oneButtonTextsOf(alert), [](int iAnswer) {
            if (iAnswer == AlertSheet::EAS_Default && ExportSettings() != nullptr)
                ExportSettings()->On_ET_NotValidFileName_OK();
        });
}

void ExportDialog::alertFileExists(const SShow_ET_FileNameExistsInFS& alert)
{
    if (m_pSavePanel == nullptr)
        return;
    SAlertTexts texts = AlertSheet::textsOf(alert);
    // The third button is removed, leaving the default and alternate answers. Both are reported,
    // with true for the default one; other results are dropped.
    texts.otherButton.clear();
    AlertSheet::begin(m_pSavePanel, texts, [this](int iAnswer) {
        if (ExportSettings() != nullptr && (iAnswer == AlertSheet::EAS_Default || iAnswer == AlertSheet::EAS_Alternate))
            ExportSettings()->On_ET_FileNameExistsInFS_OK(iAnswer == AlertSheet::EAS_Default, m_bIsFromPreferencesOK,
                                                     m_bIsFromModifiedDropdown, m_bIsFromSaveAs);
    });
}

// The wording is built here from the name, unlike the other alerts, whose texts come from the
// core's record.
void ExportDialog::alertNameMatchAppTheme(const std::string& name)
{
    if (m_pSavePanel == nullptr)
        return;
    const SAlertTexts texts{"Invalid file name", "OK", std::string(), std::string(),
                            "\"" + name + "\" is the name of an application theme. Please write another name."};
    AlertSheet::begin(m_pSavePanel, texts, [](int iAnswer) {
        if (iAnswer == AlertSheet::EAS_Default && ExportSettings() != nullptr)
            ExportSettings()->On_ET_NameMatchAppTheme_OK();
    });
}
