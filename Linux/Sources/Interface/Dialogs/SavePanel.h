#pragma once

#include <wx/dialog.h>

#include <functional>
#include <string>

class wxButton;
class wxDirPickerCtrl;
class wxSizer;
class wxStaticText;
class wxTextCtrl;

// The save panel of the project and file dialogs: a name, a folder to save
// in, the dialog's accessory view, OK and Cancel. It is our own window
// because the system's chooser closes itself on OK, while these dialogs stay
// up until the core accepts the entry. OK does not close it; Cancel, Escape
// and the close box do, and tell nobody.
class SavePanel : public wxDialog
{
public:
    using ConfirmFn = std::function<void()>;
    using EndFn = std::function<void(int iCode)>;

    // nameLabel: the text before the name field; prompt: OK's title.
    SavePanel(wxWindow* pParent, const wxString& nameLabel, const wxString& prompt);

    // A view made with this panel as its parent, put below the folder.
    void setAccessory(wxWindow* pView);
    void setOnConfirm(ConfirmFn fnConfirm) { m_fnConfirm = std::move(fnConfirm); }

    void setName(const wxString& name);
    wxString name() const;
    // The folder proposed; a trailing "/" is dropped (the root stays "/").
    // The proposal is a valid answer even before it exists: OK makes it.
    void setFolder(const wxString& folder);
    wxString folder() const;
    // The answer's two strings: the folder as chosen, the name as typed.
    std::string locationUtf8() const;
    std::string nameUtf8() const;

    // Shown as a sheet of the parent; fnEnd runs once it is hidden again,
    // and then the panel destroys itself.
    void begin(wxWindow* pParent, EndFn fnEnd = {});
    // Hides the panel at the core's word (code 1); nothing when not up.
    void end();
    bool isRunning() const;

    // What OK allows: a name, and an existing folder or the proposed one
    // where it can be made.
    bool canConfirm() const;

    wxTextCtrl* nameField() const { return m_pNameField; }
    wxDirPickerCtrl* folderPicker() const { return m_pFolderPicker; }
    wxButton* okButton() const { return m_pOkButton; }
    wxButton* cancelButton() const { return m_pCancelButton; }

    static std::string withoutTrailingSlash(std::string path);

private:
    void updateOk();
    bool canMakeProposedFolder(const wxString& path) const;
    bool makeProposedFolder();
    void cancel();
    void OnOk(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnNameFocus(wxFocusEvent& event);
    void OnNameKey(wxKeyEvent& event);
    void selectPendingStem();
    void selectStem();

    wxStaticText* m_pNameLabel = nullptr;
    wxTextCtrl* m_pNameField = nullptr;
    wxDirPickerCtrl* m_pFolderPicker = nullptr;
    wxSizer* m_pAccessorySizer = nullptr;
    wxButton* m_pOkButton = nullptr;
    wxButton* m_pCancelButton = nullptr;
    ConfirmFn m_fnConfirm;
    wxString m_strProposedFolder;
    bool m_bSelectStem = false;
    bool m_bStemPending = false;
};
