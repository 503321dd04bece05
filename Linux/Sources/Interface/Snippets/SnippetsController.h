/*
 * Declares a controller whose visible state follows from two members: the rows held per language
 * and the index of the selected language. The public methods change one or the other and then
 * redraw the widgets, which the constructor creates and the accessors expose. Rows come from the
 * core and are only cached here.
 */
#pragma once

#include "LanguageRows.h"
#include "SnippetItem.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

class SnippetsDialog;
class wxButton;
class wxChoice;
class wxDataViewEvent;
class wxListCtrl;
class wxListEvent;
class wxPanel;
class wxTextCtrl;
class wxWindow;

// The Snippets panel: a language list, its snippets with their
// description, insertion by double click, and the user's own snippets
// added, changed and deleted through the core.
class SnippetsController
{
public:
    explicit SnippetsController(wxWindow* pParent);
    // Defined in the source file, where SnippetsDialog is a complete type, as the unique_ptr needs
    // to delete it.
    ~SnippetsController();
    // Not copyable: the event handlers capture this, and a copy would share the widgets.
    SnippetsController(const SnippetsController&) = delete;
    SnippetsController& operator=(const SnippetsController&) = delete;

    // The parent for the delete alert; while it is null, the panel's own top-level window is used.
    void setMainWindow(wxWindow* pMainWindow) { m_pMainWindow = pMainWindow; }
    // An empty list selects nothing and asks the core for nothing.
    void loadSnippetLangsArray(const std::list<std::string>& languages);
    const std::vector<std::string>& snippetLangsArray() const { return m_snippets.names(); }
    int selLang() const { return m_iSelLang; }
    void setSelLang(int iIndex);
    void setSelLangByName(const std::string& name);
    void updateSnippetsForLang(const std::string& language);
    void reloadSnippetsForLang(const std::string& language);
    // The row helper code 0 brings, -1 after a delete.
    void updateCurSnippetsForRow(int iRow);
    void updateSnippetSelection(int iRow);

    void snippetsDoubleClick(int iRow);
    void addSnippetClick();
    void editSnippetClick();
    void deleteSnippetClick();
    void alertDelSnippetEnded(int iCode, int iRow);

    wxPanel* view() const { return m_pView; }
    wxChoice* langChoice() const { return m_pLangChoice; }
    wxListCtrl* tableView() const { return m_pSnippetsTableView; }
    wxTextCtrl* descriptionView() const { return m_pSnippetDescTextView; }
    wxButton* addButton() const { return m_pAddSnippetButton; }
    wxButton* editButton() const { return m_pEditSnippetButton; }
    wxButton* deleteButton() const { return m_pDeleteSnippetButton; }
    SnippetsDialog* dialog() const { return m_pSnippetsDialog.get(); }
    // Refers to the held rows, so do not keep it across a reload.
    const std::vector<SnippetItem>& currentSnippets() const { return m_snippets.rowsOf(m_iSelLang); }

private:
    void showSnippetsDialog();
    void reloadData();
    int selectedRow() const;
    // Null when there is no such row, which callers test before use.
    const SnippetItem* rowAt(int iRow) const { return m_snippets.rowAt(m_iSelLang, iRow); }

    // Must stay the first widget declared: members are initialised in this order, and the others
    // take it as their parent.
    wxPanel* m_pView;
    wxChoice* m_pLangChoice;
    wxListCtrl* m_pSnippetsTableView;
    wxTextCtrl* m_pSnippetDescTextView;
    wxButton* m_pAddSnippetButton;
    wxButton* m_pDeleteSnippetButton;
    wxButton* m_pEditSnippetButton;
    LanguageRows<SnippetItem> m_snippets;
    // Null until Add or Edit is first used.
    std::unique_ptr<SnippetsDialog> m_pSnippetsDialog;
    // -1 when no language is selected.
    int m_iSelLang = -1;
    wxWindow* m_pMainWindow = nullptr;
};
