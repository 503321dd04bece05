/*
 * Puts a user's search settings into a run object and takes the worker's results back as calls on
 * the main thread. NewRun makes an SSearchRun with its own copies of the texts and options, so
 * later edits in the fields don't reach a worker already going. Reports return through the
 * ISearchRunSink overrides, which take hits in batches. Two shared objects tie the sides together:
 * m_pFindRun, through which a find is told to stop, and m_pToken, through which a run learns
 * whether the window is still there.
 */
#pragma once

#include "PTextField.h"
#include "SSearchRun.h"
#include "SearchReturnTable.h"

#include <memory>
#include <string>

class SearchResultController;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxCommandEvent;
class wxFrame;
class wxKeyEvent;
class wxRect;
class wxStaticText;
class wxWindowDestroyEvent;

// The find and replace window: searches and replaces in the current
// document through the editor, or in the open files or all project files
// through the search workers, whose hits fill the embedded results list.
// Made on first use; closing only hides it.
class SearchReplaceDialog : public PTextFieldDelegate, public ISearchRunSink
{
public:
    SearchReplaceDialog();
    // Needs its body where SearchResultController is a complete type: the unique_ptr below deletes
    // one, and this header only declares the class.
    ~SearchReplaceDialog() override;

    virtual void setTextToFind(const std::string& text);
    virtual void setTextToReplace(const std::string& text);
    virtual void hideNotFoundLabel();
    virtual void setDocumentSelIndex(int iMode);
    virtual void showWindow();
    virtual void setMainWindow(wxFrame* pMainWindow);
    virtual void performSearchIfAnyText();
    virtual void close();

    std::string textToFind() const;
    std::string textToReplace() const;
    void setMatchCase(bool bMatchCase);
    bool matchCase() const;
    int menuSelIndex() const;
    void setMenuSelIndex(int iIndex);
    int documentSelIndex() const;
    void changeCaseSelection();
    void endEdition();

    void findClick();
    void nextClick();
    void prevClick();
    void replaceClick();
    void repAndFindClick();
    void repAllClick();
    void collapserClick();
    void hideTableView();
    void showTableView();
    // True means the results list is hidden, which is also the starting state.
    bool tableCollapsed() const { return m_bTableStatus; }

    void textFieldDidBecomeFirstResponder(PTextField* pField) override;

    // The workers' reports, on the main thread.
    void updateTableUI(std::vector<SAddSearchResult>& vPending, int iTotal) override;
    // The vector is not const because the hits are moved out of it, as in updateTableUI.
    void findEnded(std::vector<SAddSearchResult>& vPending, int iTotal) override;
    void findRestart() override;
    void fileReplaced(int iFileID) override;
    void replaceProgress(int iTotal) override;
    void replaceEnded(int iTotal) override;

    // For the window's tests.
    wxFrame* window();
    SearchResultController* resultController() { return m_pSearchResultController.get(); }
    wxStaticText* notFoundLabel() const { return m_pNotFoundLabel; }
    wxButton* button(ESB_Button eButton) const;
    wxButton* replaceAllButton() const { return m_pRepAllButton; }
    wxButton* collapser() const { return m_pCollapser; }
    PTextField* findField() const { return m_pTextToFindField; }
    PTextField* replaceField() const { return m_pTextToReplaceField; }
    // Looks at the pointer and not at the kill flag, so a run that was told to stop still counts
    // as running while m_pFindRun holds it.
    bool findRunning() const { return m_pFindRun != nullptr; }

private:
    bool EnsureWindow();
    void Build();
    void OnCharHook(wxKeyEvent& event);
    void OnDestroy(wxWindowDestroyEvent& event);
    void Press(ESB_Button eButton);
    void ShowStatus(const std::string& sText);
    std::string Translated(int iKey, const char* pszEnglish) const;
    // False means the current document, which is searched through the editor without a worker.
    bool FilesScope() const { return m_bOpen || m_bAll; }
    std::shared_ptr<SSearchRun> NewRun() const;
    void AddRows(std::vector<SAddSearchResult>& vPending);
    void ShowCollapserAction();
    void LayOutRows();
    void PlaceOver(const wxRect& main);
    void KeepRowsShown();

    bool m_bMatchCase = false;
    bool m_bWholeWord = false;
    bool m_bStartsWith = false;
    // The scope is spread over this flag and the next two, so a change of scope has to set all
    // three together. The starting values choose the current document.
    bool m_bCurrent = true;
    bool m_bOpen = false;
    bool m_bAll = false;
    bool m_bTableStatus = true;
    bool m_bReplaceFocused = false;
    bool m_bWindowGone = false;
    bool m_bPlaced = false;

    // Plain pointers, since wxWidgets deletes child controls with their parent window; none may be
    // used once the frame is destroyed.
    wxFrame* m_pWindow = nullptr;
    wxStaticText* m_pNotFoundLabel = nullptr;
    PTextField* m_pTextToFindField = nullptr;
    PTextField* m_pTextToReplaceField = nullptr;
    wxCheckBox* m_pMatchCaseBox = nullptr;
    wxChoice* m_pWordMode = nullptr;
    wxChoice* m_pScope = nullptr;
    wxButton* m_pFindButton = nullptr;
    wxButton* m_pNextButton = nullptr;
    wxButton* m_pPreviousButton = nullptr;
    wxButton* m_pReplaceButton = nullptr;
    wxButton* m_pRepAndFindButton = nullptr;
    wxButton* m_pRepAllButton = nullptr;
    wxButton* m_pCollapser = nullptr;
    std::unique_ptr<SearchResultController> m_pSearchResultController;

    // The running find run; its kill flag is the window's stop request.
    std::shared_ptr<SSearchRun> m_pFindRun;
    // Shared with the runs so that it can outlive the window: pSink is cleared when the window
    // goes, and a late report then finds null instead of a dead object.
    std::shared_ptr<SSearchWindowToken> m_pToken;
};
