#pragma once

#include "FileChooserPanel.h"

#include <functional>
#include <string>
#include <utility>

// The save panel of the project, file and theme dialogs: the chooser in save
// mode, whose name field carries the dialog's label. The answer is the
// chooser's path split into its folder and its last component, so a name
// typed with a "/" goes into the folder it names; a folder that does not
// exist and a name too long for the disk get the panel's message, the rest
// goes to the owner, which checks the name. The panel has no list of
// allowed types.
class SavePanel : public FileChooserPanel
{
public:
    using ConfirmFn = std::function<void()>;
    using EndFn = std::function<void(int iCode)>;

    // nameLabel: the name field's label in place of the chooser's own (its
    // own stays when empty); prompt: OK's title.
    SavePanel(wxWindow* pParent, const wxString& nameLabel, const wxString& prompt, bool bCreateFolders = true);
    ~SavePanel() override;

    void setOnConfirm(ConfirmFn fnConfirm) { m_fnConfirm = std::move(fnConfirm); }

    void setName(const wxString& name);
    // The name field as typed.
    wxString name() const;
    // The folder proposed. One that does not exist yet (a new profile's
    // documents folder) is made for the showing and removed again at its
    // end while nothing was put into it.
    void setFolder(const wxString& folder);
    // The answer's two strings: the folder (without trailing "/") and the
    // name in it.
    std::string locationUtf8() const;
    std::string nameUtf8() const;

    // Shown as a sheet of the parent, with the name before its extension
    // selected; fnEnd runs once it is hidden again, and then the panel
    // destroys itself.
    void begin(wxWindow* pParent, EndFn fnEnd = {});
    // Hides the panel at the core's word (code 1); nothing when not up.
    void end();
    bool isRunning() const { return isUp(); }

    // The focus in the name field, the name up to its extension selected.
    void selectStem();
    // The chooser's name field (a GtkEntry) and its label.
    GtkWidget* nameEntry() const { return m_pNameEntry; }
    GtkWidget* nameLabelWidget() const;

protected:
    void confirm() override;

private:
    static int OnNameKey(GtkWidget* pEntry, void* pEvent, void* pPanel);
    void selectPendingStem();
    std::pair<std::string, std::string> Answer() const;
    void MakeProposedFolder(const std::string& sFolder);

    GtkWidget* m_pNameEntry = nullptr;
    ConfirmFn m_fnConfirm;
    bool m_bStemPending = false;
    // Made for this showing, outermost first.
    std::vector<std::string> m_vMadeFolders;
};
