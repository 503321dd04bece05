#pragma once

#include "FileChooserPanel.h"

#include <functional>
#include <string>
#include <vector>

// What an open panel lets the user choose.
struct SOpenPanelSetup
{
    bool bFiles = true;
    bool bFolders = false;
    bool bMultiple = false;
    // Folders may be made in the chooser.
    bool bCreateFolders = false;
    // Files of this extension only (without "."); any file when empty.
    std::string sExtension;
    // What is chosen (UTF-8), shown above the chooser; none when empty.
    std::string sNameFieldLabel;
    // The OK button's title (UTF-8); "OK" when empty.
    std::string sPrompt;
    // The folder the chooser starts in; the home folder when it is missing.
    std::string sStartFolder;
    // The window's title.
    wxString sTitle;
};

// The program's open panel: the chooser in open mode, or in folder mode for
// a panel of folders alone. Files and folders are chosen together where the
// setup allows both: a folder selected in the list is an answer, a double
// click opens it. OK with only folders chosen where none may be opens the
// folder, as the chooser's own dialog does; an item that is gone or of
// another kind gets the panel's message; the rest goes to the owner.
class OpenPanel : public FileChooserPanel
{
public:
    using OkFn = std::function<void(OpenPanel& panel)>;
    // iCode is wxID_OK when the owner closed it, wxID_CANCEL for Cancel,
    // Escape or the close box.
    using EndFn = std::function<void(OpenPanel& panel, int iCode)>;

    OpenPanel(wxWindow* pParent, const SOpenPanelSetup& setup);

    // A panel of one item that closes at OK, then hands the item's path to
    // fnChosen; Cancel hands nothing. Shown as a sheet on pParent.
    static OpenPanel* chooseOne(wxWindow* pParent, const SOpenPanelSetup& setup,
                                std::function<void(const std::string& sPath)> fnChosen);

    void setOnOk(OkFn fnOk) { m_fnOk = std::move(fnOk); }

    // Shows the panel as a sheet on pParent and returns at once; fnEnd runs
    // when it ends, after which the panel destroys itself.
    void begin(wxWindow* pParent, EndFn fnEnd);
    // Ends a panel that is up with wxID_OK; nothing otherwise.
    void close();
    void cancel();

    // The chosen items, absolute, in the chooser's order; a path typed in
    // its location field stands for one. Empty when none.
    std::vector<std::string> chosenPaths() const;
    // Whether a path is an existing item of a kind this panel allows.
    bool allows(const std::string& sPath) const;

    const SOpenPanelSetup& setup() const { return m_Setup; }
    // The folder the chooser starts in, without trailing "/": the setup's
    // when it is a folder that can be listed, else the home folder.
    std::string startFolder() const { return m_sStartFolder; }

protected:
    void confirm() override;

private:
    // Why the items cannot be the answer; empty when they can.
    std::string Refusal(const std::vector<std::string>& vPaths, std::string& sMessage) const;

    SOpenPanelSetup m_Setup;
    std::string m_sStartFolder;
    OkFn m_fnOk;
};
