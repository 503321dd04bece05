#pragma once

#include <wx/dialog.h>

#include <functional>
#include <string>
#include <vector>

class wxButton;
class wxGenericDirCtrl;
class wxSizer;
class wxTextCtrl;

// What an open panel lets the user choose.
struct SOpenPanelSetup
{
    bool bFiles = true;
    bool bFolders = false;
    bool bMultiple = false;
    // Files of this extension only (without "."); any file when empty.
    std::string sExtension;
    // The location field's label (UTF-8); none when empty.
    std::string sNameFieldLabel;
    // The OK button's title (UTF-8); "OK" when empty.
    std::string sPrompt;
    // The folder the browser starts in; the home folder when it is missing.
    std::string sStartFolder;
    // The window's title.
    wxString sTitle;
};

// The program's open panel: a browser of the disk, a field where a path can
// be typed or pasted, the dialog's accessory view, OK and Cancel. It is our
// own dialog because the system's chooser closes on OK, cannot pick files
// and folders together, and cannot be driven by tests. OK never closes it:
// the owner's OK handler answers the core, whose close code ends the panel.
class OpenPanel : public wxDialog
{
public:
    using OkFn = std::function<void(OpenPanel& panel)>;
    // iCode is wxID_OK when the owner closed it, wxID_CANCEL for Cancel,
    // Escape or the close box.
    using EndFn = std::function<void(OpenPanel& panel, int iCode)>;

    OpenPanel(wxWindow* pParent, const SOpenPanelSetup& setup);

    // The accessory view goes below the browser; make it a child of the
    // panel first.
    void setAccessoryView(wxWindow* pView);
    void setOnOk(OkFn fnOk) { m_fnOk = std::move(fnOk); }

    // Shows the panel as a sheet on pParent and returns at once; fnEnd runs
    // when it ends, after which the panel destroys itself.
    void begin(wxWindow* pParent, EndFn fnEnd);
    // Ends a panel that is up with wxID_OK; nothing otherwise.
    void close();
    void cancel();
    bool isUp() const;

    // The chosen items, absolute, in the order chosen; empty when none.
    const std::vector<std::string>& chosenPaths() const { return m_vChosen; }
    // Chooses items as a user would, by typing one path or selecting in
    // the browser.
    void setChosenPaths(const std::vector<std::string>& vPaths);
    // Whether a path is an existing item of a kind this panel allows.
    bool allows(const std::string& sPath) const;
    // Pressing OK as a user would; nothing while OK is disabled.
    void pressOk();

    wxButton* okButton() const { return m_pOkButton; }
    wxButton* cancelButton() const { return m_pCancelButton; }
    wxTextCtrl* locationField() const { return m_pLocation; }
    wxGenericDirCtrl* browser() const { return m_pBrowser; }
    const SOpenPanelSetup& setup() const { return m_Setup; }
    // The folder the browser starts in, without trailing "/": the setup's
    // when it is an existing folder, else the home folder.
    std::string startFolder() const;

private:
    void OnBrowserSelection(wxCommandEvent& event);
    void OnLocationTyped(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void UpdateOkButton();
    void ShowChosenInField();
    std::string Resolve(const wxString& typed) const;

    SOpenPanelSetup m_Setup;
    wxGenericDirCtrl* m_pBrowser = nullptr;
    wxTextCtrl* m_pLocation = nullptr;
    wxSizer* m_pAccessorySizer = nullptr;
    wxButton* m_pOkButton = nullptr;
    wxButton* m_pCancelButton = nullptr;
    std::vector<std::string> m_vChosen;
    OkFn m_fnOk;
    EndFn m_fnEnd;
    bool m_bSettingField = false;
};
