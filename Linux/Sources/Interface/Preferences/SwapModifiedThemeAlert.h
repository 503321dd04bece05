#pragma once

#include <wx/dialog.h>

#include <functional>
#include <string>

class wxButton;
class wxCheckBox;
class wxStaticText;

// Asks what to do with the unsaved changes of the current colour theme:
// Save, Don't Save (not offered from OK) or Cancel, with a box that stops
// the question.
class SwapModifiedThemeAlert : public wxDialog
{
public:
    explicit SwapModifiedThemeAlert(wxWindow* pParent);

    void setInterfaceId(int iInterfaceId) { m_iInterfaceId = iInterfaceId; }
    // Runs before Save hands the theme to the core.
    void setBeforeSave(std::function<void()> fnBeforeSave) { m_fnBeforeSave = std::move(fnBeforeSave); }
    void setSwapModifiedThemeAlertInfo(const std::string& name, const std::string& path, bool bApplicationTheme,
                                       bool bFromPreferencesOK, bool bFromModifiedDropdown);
    void saveClick();
    void dontSaveClick();
    void cancelClick();

    // The title and message for a theme kind and origin, "%s" replaced by the name.
    static std::string TitleFor(bool bFromPreferencesOK);
    static std::string MessageFor(bool bApplicationTheme, bool bFromPreferencesOK, const std::string& name);

    wxStaticText* titleLabel() const { return m_pCustomizedTitle; }
    wxStaticText* messageLabel() const { return m_pCustomizedMsg; }
    wxButton* saveButton() const { return m_pSaveButton; }
    wxButton* discardButton() const { return m_pDiscardButton; }
    wxButton* cancelButton() const { return m_pCancelButton; }
    wxCheckBox* suppressionBox() const { return m_pSuppression; }

private:
    void loadCustomizedMessage();
    void positionButtons();
    void finish();
    void storeSupressionState();

    int m_iInterfaceId = -1;
    std::function<void()> m_fnBeforeSave;
    std::string m_sModifiedThemePath;
    std::string m_sModifiedThemeName;
    bool m_bModifiedThemeType = false;
    bool m_bShownFromPreferencesOK = false;
    bool m_bFromModifiedDropdown = false;
    wxStaticText* m_pCustomizedTitle = nullptr;
    wxStaticText* m_pCustomizedMsg = nullptr;
    wxCheckBox* m_pSuppression = nullptr;
    wxButton* m_pSaveButton = nullptr;
    wxButton* m_pDiscardButton = nullptr;
    wxButton* m_pCancelButton = nullptr;
};
