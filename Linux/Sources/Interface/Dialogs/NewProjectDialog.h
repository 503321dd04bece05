#pragma once

#include "SProjectCodeRecords.h"
#include "SavePanelDialog.h"

#include <wx/string.h>

#include <functional>

#include <string>
#include <vector>

class wxFrame;
class wxListBox;
class wxStaticBitmap;
class wxWindow;

// The new-project-from-a-template dialog: a save panel with the template
// list and the chosen template's thumbnail.
class NewProjectDialog : public SavePanelDialog
{
public:
    // ---- project codes ------------------------------------------------------
    virtual void alertEmptyProjectName(const SShow_NPFT_ProjectNameIsEmpty& record);
    virtual void alertInvalidProjectName(const SShow_NPFT_NotValidProjectName& record);
    virtual void alertProjectExists(const SShow_NPFT_ProjectNameExistsInFS& record);
    virtual void alertInInterfaceProjectName(const SShow_NPFT_ProjectExistsInInterface& record);

    // ---- hosting: created once, fed, then shown ----------------------------
    virtual void setDialogInfo(const SShowNewProjectFromTemplateDialog& record);
    virtual void show(wxFrame* pParent);

    // The button that opens the theme store page.
    void getMoreThemes();
    // What hands an address to the browser, with the window its alert goes over.
    void setBrowserOpener(std::function<void(wxWindow*, const std::string&)> fnOpen) { m_fnOpenBrowser = std::move(fnOpen); }
    // Shows the thumbnail of the template at the list's selected row.
    void tableViewSelectionDidChange();

    const wxString& projectName() const { return m_pProjectName; }
    const wxString& projectLocation() const { return m_pProjectLocation; }
    int selTemplate() const { return m_iSelTemplate; }
    const std::vector<wxString>& templatesArray() const { return m_pTemplatesArray; }
    // The accessory's list and thumbnail while a panel runs, else null.
    wxListBox* templateList() const;
    wxStaticBitmap* templateImage() const;

protected:
    void panelUserEnteredFilename(SavePanel& panel) override;
    void panelEnded() override;
    // Hands the address to the default browser.
    virtual void openUrl(const std::string& url);

private:
    wxWindow* makeAccessory(SavePanel& panel);

    wxString m_pProjectName;
    wxString m_pProjectLocation;
    int m_iSelTemplate = -1;
    std::vector<wxString> m_pTemplatesArray;
    std::vector<SProjectTemplateInfo> vTemplates;
    std::function<void(wxWindow*, const std::string&)> m_fnOpenBrowser;
    wxListBox* m_pTemplates = nullptr;
    wxStaticBitmap* m_pTemplateImage = nullptr;
};
