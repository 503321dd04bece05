#pragma once

#include "HelperItem.h"
#include "LanguageRows.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

class InsertEmailDialog;
class InsertLinkDialog;
class InsertTargetDialog;
class wxChoice;
class wxListCtrl;
class wxPanel;
class wxTextCtrl;
class wxWindow;

// The Helpers panel: a language list and its insert helpers; a double click
// opens the helper's dialog, whose OK inserts the markup through the core.
class HelpersController
{
public:
    explicit HelpersController(wxWindow* pParent);
    ~HelpersController();
    HelpersController(const HelpersController&) = delete;
    HelpersController& operator=(const HelpersController&) = delete;

    // An empty list selects nothing and asks the core for nothing.
    void loadHelperLangsArray(const std::list<std::string>& languages);
    const std::vector<std::string>& helperLangsArray() const { return m_helpers.names(); }
    int selLang() const { return m_iSelLang; }
    void setSelLang(int iIndex);
    // A name that is not listed changes nothing.
    void setSelLangByName(const std::string& name);
    void updateHelpersForLang(const std::string& language);
    void updateHelperSelection(int iRow);
    // Opens the dialog of the row's helper.
    void helpersDoubleClick(int iRow);
    void showInsertLinkDialog();
    void showInsertTargetDialog();
    void showInsertEmailDialog();

    wxPanel* view() const { return m_pView; }
    wxChoice* langChoice() const { return m_pLangChoice; }
    wxListCtrl* tableView() const { return m_pHelpersTableView; }
    wxTextCtrl* descriptionView() const { return m_pHelpersDescTextView; }
    const std::vector<HelperItem>& currentHelpers() const { return m_helpers.rowsOf(m_iSelLang); }
    InsertLinkDialog* insertLinkDialog() const { return m_pInsertLinkDialog.get(); }
    InsertTargetDialog* insertTargetDialog() const { return m_pInsertTargetDialog.get(); }
    InsertEmailDialog* insertEmailDialog() const { return m_pInsertEmailDialog.get(); }

private:
    void reloadData();
    int selectedRow() const;

    wxPanel* m_pView;
    wxChoice* m_pLangChoice;
    wxListCtrl* m_pHelpersTableView;
    wxTextCtrl* m_pHelpersDescTextView;
    LanguageRows<HelperItem> m_helpers;
    std::unique_ptr<InsertLinkDialog> m_pInsertLinkDialog;
    std::unique_ptr<InsertTargetDialog> m_pInsertTargetDialog;
    std::unique_ptr<InsertEmailDialog> m_pInsertEmailDialog;
    int m_iSelLang = -1;
};
