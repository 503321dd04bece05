/*
 * Builds the find and replace window on first need and turns its fields, options and buttons into
 * searches. Outside the files scope a click calls the editor and reads the answer at once. In the
 * files scope Find and Replace All hand a run, copied from the fields, to SearchWorkers, whose
 * reports come in through the methods at the end and fill the results list and the status line. At
 * most one find is held in m_pFindRun, and a second click asks it to stop before another starts.
 * The widget pointers are null until the window exists and again after it is destroyed.
 */
#include "SearchReplaceDialog.h"

#include "EditorBinder.h"
#include "HelperBinder.h"
#include "ProjectSearchSource.h"
#include "SearchResultController.h"
#include "SearchWorkers.h"
#include "WindowPlacement.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{
// Pixels the window grows or shrinks by when the results are shown or hidden. The table's minimum
// height is 20 less, 320.
constexpr int kResultsHeight = 340;

// Null while there is no editor, so callers test it and leave their "not found" default standing.
EditorBinder* Editor()
{
    return EditorBinder::HasInstance() ? EditorBinder::GetThis() : nullptr;
}

// UTF-8 text of a field, matching the FromUTF8 used when the fields are set. A null field, as
// before the window is built, reads as empty.
std::string FieldText(const PTextField* pField)
{
    return pField != nullptr ? pField->GetValue().ToStdString(wxConvUTF8) : std::string();
}
} // namespace

SearchReplaceDialog::SearchReplaceDialog() : m_pToken(std::make_shared<SSearchWindowToken>())
{
    // Runs share this token, so it can outlive the dialog. Its pSink is the way back here.
    m_pToken->pSink = this;
}

SearchReplaceDialog::~SearchReplaceDialog()
{
    // Cleared first: a run that still holds the token then finds no dialog behind it.
    m_pToken->pSink = nullptr;
    // The run is shared with the worker, so it is flagged to stop here and not freed under it.
    if (m_pFindRun != nullptr)
        m_pFindRun->bKill = true;
    if (m_pWindow != nullptr)
    {
        // At once, while the results list its table paints from still exists.
        m_pWindow->Unbind(wxEVT_DESTROY, &SearchReplaceDialog::OnDestroy, this);
        // A plain delete takes effect now, whereas Destroy() on a top-level window waits for idle
        // time. OnDestroy is unbound before it so that it does not run on a dialog already being
        // torn down.
        delete m_pWindow;
    }
}

wxFrame* SearchReplaceDialog::window()
{
    EnsureWindow();
    return m_pWindow;
}

// Makes the window on first use. False once the window has been destroyed, since m_bWindowGone
// keeps it from being built again; callers must then leave the widgets alone.
bool SearchReplaceDialog::EnsureWindow()
{
    if (m_pWindow == nullptr && !m_bWindowGone)
        Build();
    return m_pWindow != nullptr;
}

void SearchReplaceDialog::Build()
{
    // The application's top window becomes the parent, which the float-on-parent style needs. It
    // also means that this frame is destroyed along with that window, the case OnDestroy handles.
    wxWindow* pOwner = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    m_pWindow = new wxFrame(pOwner, wxID_ANY, "Find", wxDefaultPosition, wxDefaultSize,
                            wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT | wxFRAME_TOOL_WINDOW);
    auto* pPanel = new wxPanel(m_pWindow);
    auto* pFields = new wxFlexGridSizer(2, wxSize(6, 6));
    pFields->AddGrowableCol(1);
    m_pTextToFindField = new PTextField(pPanel);
    m_pTextToReplaceField = new PTextField(pPanel);
    m_pTextToFindField->setDelegate(this);
    m_pTextToReplaceField->setDelegate(this);
    pFields->Add(new wxStaticText(pPanel, wxID_ANY, "Find:"), 0, wxALIGN_CENTER_VERTICAL);
    pFields->Add(m_pTextToFindField, 1, wxEXPAND);
    pFields->Add(new wxStaticText(pPanel, wxID_ANY, "Replace:"), 0, wxALIGN_CENTER_VERTICAL);
    pFields->Add(m_pTextToReplaceField, 1, wxEXPAND);

    auto* pOptions = new wxBoxSizer(wxHORIZONTAL);
    m_pMatchCaseBox = new wxCheckBox(pPanel, wxID_ANY, "Match case");
    m_pWordMode = new wxChoice(pPanel, wxID_ANY);
    m_pWordMode->Append({"Anywhere", "Starts with", "Whole word"});
    m_pWordMode->SetSelection(0);
    m_pScope = new wxChoice(pPanel, wxID_ANY);
    m_pScope->Append({"Current document", "Open files", "All project files"});
    m_pScope->SetSelection(0);
    pOptions->Add(m_pMatchCaseBox, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    pOptions->Add(m_pWordMode, 0, wxRIGHT, 12);
    pOptions->Add(m_pScope);

    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    auto addButton = [&](const wxString& sTitle, void (SearchReplaceDialog::*pfnAction)())
    {
        auto* pButton = new wxButton(pPanel, wxID_ANY, sTitle);
        // The pointer to member lets one handler serve every button. The title and the action are
        // fixed together here, so a new button needs only one more call.
        pButton->Bind(wxEVT_BUTTON, [this, pfnAction](wxCommandEvent&) { (this->*pfnAction)(); });
        pButtons->Add(pButton, 0, wxRIGHT, 4);
        return pButton;
    };
    // Each button keeps its own title in every scope: two buttons both
    // reading "Find Next" left the user guessing which one searches.
    m_pFindButton = addButton(Translated(32, "Find"), &SearchReplaceDialog::findClick);
    m_pNextButton = addButton(Translated(33, "Find Next"), &SearchReplaceDialog::nextClick);
    m_pPreviousButton = addButton("Find Previous", &SearchReplaceDialog::prevClick);
    m_pReplaceButton = addButton("Replace", &SearchReplaceDialog::replaceClick);
    m_pRepAndFindButton = addButton("Replace && Find", &SearchReplaceDialog::repAndFindClick);
    m_pRepAllButton = addButton("Replace All", &SearchReplaceDialog::repAllClick);
    m_pCollapser = addButton("Collapse", &SearchReplaceDialog::collapserClick);
    // Measured while the title is still "Collapse", the longer of the two, so the button keeps its
    // width when ShowCollapserAction changes it to "Expand" and back.
    m_pCollapser->SetMinSize(m_pCollapser->GetBestSize());
    ShowCollapserAction();

    // The first text is there only to be measured: GetBestSize below takes the height of a filled
    // line from it, and the label is then emptied and hidden.
    m_pNotFoundLabel = new wxStaticText(pPanel, wxID_ANY, "Searching", wxDefaultPosition, wxDefaultSize,
                                        wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
    // The status line keeps its row while hidden, so that showing it never
    // pushes it below the window's edge.
    auto* pStatus = new wxBoxSizer(wxHORIZONTAL);
    pStatus->Add(0, m_pNotFoundLabel->GetBestSize().y);
    pStatus->Add(m_pNotFoundLabel, 1, wxALIGN_CENTER_VERTICAL);
    m_pNotFoundLabel->SetLabelText(wxString());
    m_pNotFoundLabel->Hide();
    // Made with the panel as parent and hidden before the sizes are computed, so the window opens
    // without room for the results.
    m_pSearchResultController = std::make_unique<SearchResultController>(pPanel);
    m_pSearchResultController->tableView()->SetMinSize(wxSize(-1, kResultsHeight - 20));
    m_pSearchResultController->setHidden(true);

    auto* pMain = new wxBoxSizer(wxVERTICAL);
    pMain->Add(pFields, 0, wxEXPAND | wxALL, 10);
    pMain->Add(pOptions, 0, wxLEFT | wxRIGHT, 10);
    pMain->Add(pButtons, 0, wxALL, 10);
    pMain->Add(pStatus, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    pMain->Add(m_pSearchResultController->tableView(), 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    pPanel->SetSizer(pMain);
    m_pWindow->SetClientSize(pMain->GetMinSize().x + 200, pMain->GetMinSize().y);
    // Sets the lower limit for resizing, and needs the panel's sizer in place, as it is read
    // through the label's parent.
    KeepRowsShown();

    m_pMatchCaseBox->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event)
                          {
                              m_bMatchCase = event.IsChecked();
                              changeCaseSelection();
                          });
    m_pWordMode->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { setMenuSelIndex(event.GetSelection()); });
    m_pScope->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { setDocumentSelIndex(event.GetSelection()); });
    m_pWindow->Bind(wxEVT_CHAR_HOOK, &SearchReplaceDialog::OnCharHook, this);
    m_pWindow->Bind(wxEVT_DESTROY, &SearchReplaceDialog::OnDestroy, this);
    // The event is neither skipped nor answered with Destroy(), so closing only hides the frame.
    // The typed text, options and results are still there when it is shown again.
    m_pWindow->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { close(); });
}

void SearchReplaceDialog::OnDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Destroy events of child windows travel up to the frame as well. Only the frame's own may
    // clear the pointers.
    if (event.GetEventObject() != m_pWindow)
        return;
    // Destroyed with the program's windows at exit: never made again.
    m_pWindow = nullptr;
    // Without this flag the next EnsureWindow would build a new frame while the program is
    // shutting down.
    m_bWindowGone = true;
    m_pTextToFindField = nullptr;
    m_pTextToReplaceField = nullptr;
    m_pNotFoundLabel = nullptr;
    m_pMatchCaseBox = nullptr;
    m_pWordMode = nullptr;
    m_pScope = nullptr;
    m_pFindButton = m_pNextButton = m_pPreviousButton = nullptr;
    m_pReplaceButton = m_pRepAndFindButton = m_pRepAllButton = m_pCollapser = nullptr;
}

// The helper's text for iKey, or the English given when there is no helper, it has no translation,
// or the translation is empty. A label therefore never ends up blank for want of a translation.
std::string SearchReplaceDialog::Translated(int iKey, const char* pszEnglish) const
{
    std::string sText;
    if (HelperBinder::HasInstance() && HelperBinder::GetThis()->TranslateText(iKey, sText) && !sText.empty())
        return sText;
    return pszEnglish;
}

// ---------------------------------------------------------------- properties

void SearchReplaceDialog::setTextToFind(const std::string& text)
{
    // ChangeValue, unlike SetValue, sends no text event, so setting the text from code does not
    // look like typing.
    if (EnsureWindow())
        m_pTextToFindField->ChangeValue(wxString::FromUTF8(text));
}

void SearchReplaceDialog::setTextToReplace(const std::string& text)
{
    if (EnsureWindow())
        m_pTextToReplaceField->ChangeValue(wxString::FromUTF8(text));
}

std::string SearchReplaceDialog::textToFind() const
{
    return FieldText(m_pTextToFindField);
}

std::string SearchReplaceDialog::textToReplace() const
{
    return FieldText(m_pTextToReplaceField);
}

// Only records and shows the option. A click on the box goes through its own handler, which also
// searches again through changeCaseSelection.
void SearchReplaceDialog::setMatchCase(bool bMatchCase)
{
    m_bMatchCase = bMatchCase;
    if (m_pMatchCaseBox != nullptr)
        m_pMatchCaseBox->SetValue(bMatchCase);
}

bool SearchReplaceDialog::matchCase() const
{
    return m_bMatchCase;
}

int SearchReplaceDialog::menuSelIndex() const
{
    // Whole word is tested first and would win if both flags were set, though setMenuSelIndex sets
    // at most one.
    return m_bWholeWord ? 2 : m_bStartsWith ? 1 : 0;
}

void SearchReplaceDialog::setMenuSelIndex(int iIndex)
{
    // The index follows the order of the choice: 2 gives whole word, 1 gives starts with, and
    // anything else clears both, which is "Anywhere". For 1 the flags become false and true, and
    // menuSelIndex gives 1 back. SetSelection sends no choice event, so the handler that calls
    // this is not entered again.
    m_bWholeWord = iIndex == 2;
    m_bStartsWith = iIndex == 1;
    if (m_pWordMode != nullptr)
        m_pWordMode->SetSelection(menuSelIndex());
    changeCaseSelection();
}

int SearchReplaceDialog::documentSelIndex() const
{
    return m_bAll ? 2 : m_bOpen ? 1 : 0;
}

void SearchReplaceDialog::setDocumentSelIndex(int iMode)
{
    // Exactly one of the three flags is set, and an index other than 1 or 2 falls back to the
    // current document.
    m_bCurrent = iMode != 1 && iMode != 2;
    m_bOpen = iMode == 1;
    m_bAll = iMode == 2;
    if (iMode != 0 && Editor() != nullptr)
        Editor()->PrepareForSearch(false);
    if (EnsureWindow())
        m_pScope->SetSelection(documentSelIndex());
}

void SearchReplaceDialog::changeCaseSelection()
{
    // An option change repeats the search at once, but only with something to find. Before the
    // window exists the text reads as empty, so setting options early starts nothing and builds no
    // window.
    if (!textToFind().empty())
        findClick();
}

// ---------------------------------------------------------------- window

void SearchReplaceDialog::showWindow()
{
    if (!EnsureWindow())
        return;
    m_pWindow->Show();
    m_pWindow->Raise();
}

void SearchReplaceDialog::setMainWindow(wxFrame* pMainWindow)
{
    if (!EnsureWindow())
        return;
    m_pSearchResultController->setMainWindow(pMainWindow);
    // A main window not yet shown is left for a later call, because its rectangle may not be
    // final; m_bPlaced then keeps the window from being moved again.
    if (!m_bPlaced && pMainWindow != nullptr && pMainWindow->IsShown())
        PlaceOver(pMainWindow->GetScreenRect());
}

// The first time it opens, the window stands centred over the main window
// and inside the screen; afterwards it stays where the user put it.
void SearchReplaceDialog::PlaceOver(const wxRect& main)
{
    m_pWindow->SetSize(WindowPlacement::CentredOver(m_pWindow->GetSize(), main, WindowPlacement::WorkAreaOf(m_pWindow)));
    m_bPlaced = true;
}

// The smallest size still shows every row that is there, the status line's
// included.
void SearchReplaceDialog::KeepRowsShown()
{
    m_pWindow->SetMinClientSize(m_pNotFoundLabel->GetParent()->GetSizer()->GetMinSize());
}

void SearchReplaceDialog::hideNotFoundLabel()
{
    if (m_pNotFoundLabel != nullptr && m_pNotFoundLabel->IsShown())
    {
        m_pNotFoundLabel->Hide();
        LayOutRows();
    }
}

// The rows are the panel's: the frame's own layout leaves a panel whose size
// did not change as it was, and a status line shown since then at the
// panel's corner, as narrow as it was made.
void SearchReplaceDialog::LayOutRows()
{
    m_pNotFoundLabel->GetParent()->Layout();
}

void SearchReplaceDialog::performSearchIfAnyText()
{
    // Starts no search: it only puts the focus in the Find field, making the window if needed.
    if (EnsureWindow())
        m_pTextToFindField->SetFocus();
}

// The fields hold their values as they are typed: nothing is left to commit.
void SearchReplaceDialog::endEdition() {}

void SearchReplaceDialog::close()
{
    if (m_pWindow != nullptr)
        m_pWindow->Hide();
}

void SearchReplaceDialog::ShowStatus(const std::string& sText)
{
    // Worker reports can arrive after the window is gone, and several of them rely on this test
    // instead of making their own.
    if (m_pNotFoundLabel == nullptr)
        return;
    m_pNotFoundLabel->SetLabelText(wxString::FromUTF8(sText));
    m_pNotFoundLabel->Show();
    LayOutRows();
}

void SearchReplaceDialog::collapserClick()
{
    if (m_pCollapser == nullptr)
        return;
    // m_bTableStatus is true while the results are collapsed, so a click then expands them.
    if (!m_bTableStatus)
        hideTableView();
    else
        showTableView();
}

// The button says what a click on it does, whichever way the area changed.
void SearchReplaceDialog::ShowCollapserAction()
{
    const char* pszAction = m_bTableStatus ? "Expand" : "Collapse";
    m_pCollapser->SetLabel(pszAction);
    m_pCollapser->SetToolTip(pszAction);
}

void SearchReplaceDialog::hideTableView()
{
    // A second call while collapsed must do nothing, or each search of the current document would
    // take another 340 pixels off the window.
    if (m_pWindow == nullptr || m_bTableStatus)
        return;
    m_pSearchResultController->setHidden(true);
    // The minimum has to come down before the window shrinks, or the old one, which counted the
    // table, would stop it. A window 700 high then becomes 360.
    KeepRowsShown();
    const wxSize size = m_pWindow->GetSize();
    m_pWindow->SetSize(size.x, size.y - kResultsHeight);
    m_pWindow->Layout();
    LayOutRows();
    m_bTableStatus = true;
    ShowCollapserAction();
}

void SearchReplaceDialog::showTableView()
{
    if (m_pWindow == nullptr || !m_bTableStatus)
        return;
    m_pSearchResultController->setHidden(false);
    const wxSize size = m_pWindow->GetSize();
    // Grown by what hideTableView took, so 360 becomes 700 again. The minimum is raised only
    // afterwards, when the window already has room for the table.
    m_pWindow->SetSize(size.x, size.y + kResultsHeight);
    KeepRowsShown();
    m_pWindow->Layout();
    LayOutRows();
    m_bTableStatus = false;
    ShowCollapserAction();
}

void SearchReplaceDialog::textFieldDidBecomeFirstResponder(PTextField* pField)
{
    // Remembers the last field to gain focus, not the current focus, so that Return can still tell
    // Find from Replace after the focus has moved to an option.
    m_bReplaceFocused = pField != nullptr && pField == m_pTextToReplaceField;
}

// The button that Return would press for a value, matching the cases of Press; null for ESB_None.
wxButton* SearchReplaceDialog::button(ESB_Button eButton) const
{
    switch (eButton)
    {
    case ESB_Find:
        return m_pFindButton;
    case ESB_FindNext:
        return m_pNextButton;
    case ESB_FindPrevious:
        return m_pPreviousButton;
    case ESB_ReplaceAndFind:
        return m_pRepAndFindButton;
    case ESB_None:
        break;
    }
    return nullptr;
}

void SearchReplaceDialog::OnCharHook(wxKeyEvent& event)
{
    const int iKey = event.GetKeyCode();
    // Escape hides the window only when pressed alone.
    if (iKey == WXK_ESCAPE && !event.HasAnyModifiers())
    {
        close();
        return;
    }
    const bool bReturn = iKey == WXK_RETURN || iKey == WXK_NUMPAD_ENTER;
    wxWindow* pFocus = wxWindow::FindFocus();
    // The table or a direct child of it has the focus: Return then belongs to the results list and
    // is passed on.
    const bool bInTable = pFocus != nullptr && m_pSearchResultController != nullptr &&
                          (pFocus == m_pSearchResultController->tableView() ||
                           pFocus->GetParent() == m_pSearchResultController->tableView());
    // Every key not handled here must be skipped, or the fields would receive no typing at all,
    // since this hook sees keys before the focused control.
    if (!bReturn || bInTable || event.ControlDown() || event.AltDown())
    {
        event.Skip();
        return;
    }
    // Scope, last focused field and Shift together pick the button. The event is not skipped, so
    // Return goes no further even when the answer is ESB_None.
    Press(SearchReturnTable::ButtonForReturn(documentSelIndex(), m_bReplaceFocused, event.ShiftDown()));
}

void SearchReplaceDialog::Press(ESB_Button eButton)
{
    switch (eButton)
    {
    case ESB_Find:
        return findClick();
    case ESB_FindNext:
        return nextClick();
    case ESB_FindPrevious:
        return prevClick();
    case ESB_ReplaceAndFind:
        return repAndFindClick();
    case ESB_None:
        break;
    }
}

// ---------------------------------------------------------------- buttons

std::shared_ptr<SSearchRun> SearchReplaceDialog::NewRun() const
{
    // Copies everything the worker needs, so that it never reads a widget and later typing does
    // not alter a search under way.
    auto pRun = std::make_shared<SSearchRun>();
    pRun->sFind = textToFind();
    pRun->sReplace = textToReplace();
    pRun->options.bMatchCase = m_bMatchCase;
    pRun->options.bWholeWord = m_bWholeWord;
    pRun->options.bStartsWith = m_bStartsWith;
    pRun->iScope = documentSelIndex();
    // Shared ownership keeps the token valid for as long as the run lives, even past the dialog.
    pRun->pToken = m_pToken;
    pRun->pSource = &ProjectSearchSource::Instance();
    return pRun;
}

void SearchReplaceDialog::findClick()
{
    if (!EnsureWindow())
        return;
    hideNotFoundLabel();
    endEdition();
    const std::string sFind = textToFind();
    if (!FilesScope())
    {
        // A search of the current document lists no rows, so the results area is folded away and
        // its button disabled until a find over files ends.
        hideTableView();
        m_pCollapser->Disable();
        // Stays -1 when the editor finds nothing and also when there is no editor; both show "Not
        // found".
        long lPosition = -1;
        if (Editor() != nullptr)
        {
            Editor()->PrepareForSearch(false);
            Editor()->FindText(true, m_bMatchCase, m_bStartsWith, m_bWholeWord, sFind, lPosition, true);
        }
        if (lPosition == -1)
            ShowStatus(Translated(61, "Not found"));
        return;
    }
    m_pSearchResultController->resetSelectedSearchResult();
    showTableView();
    // Given to the list even when an older find is still running, so it already matches the text
    // and options of the search to come.
    m_pSearchResultController->setSearchResultsListParams(sFind, m_bMatchCase, m_bWholeWord, m_bStartsWith);
    ShowStatus("Searching, please wait...");
    m_pFindButton->Enable();
    // A find is still held, so it is only flagged to stop. findRestart later lets it go and calls
    // this method again, which reads the fields afresh: several clicks meanwhile lead to one new
    // search with the latest text.
    if (m_pFindRun != nullptr)
    {
        m_pFindRun->bKill = true;
        return;
    }
    // Old rows are dropped only when a search really starts. The run is stored before the worker
    // gets it, because the reports take the searched text from m_pFindRun.
    m_pSearchResultController->clearSearchResultsList();
    m_pFindRun = NewRun();
    SearchWorkers::StartFind(m_pFindRun);
}

void SearchReplaceDialog::nextClick()
{
    if (!EnsureWindow())
        return;
    hideNotFoundLabel();
    endEdition();
    // Over files, Next only steps through the rows already listed and does not search again.
    if (FilesScope())
        return m_pSearchResultController->showNextSearchResult();
    long lPosition = -1;
    if (Editor() != nullptr)
    {
        Editor()->PrepareForSearch(false);
        Editor()->FindText(true, m_bMatchCase, m_bStartsWith, m_bWholeWord, textToFind(), lPosition, true);
    }
    if (lPosition == -1)
        ShowStatus(Translated(61, "Not found"));
}

void SearchReplaceDialog::prevClick()
{
    if (!EnsureWindow())
        return;
    hideNotFoundLabel();
    endEdition();
    if (FilesScope())
        return m_pSearchResultController->showPreviousSearchResult();
    long lPosition = -1;
    // The first argument gives the direction: false here, true in findClick and nextClick.
    if (Editor() != nullptr)
        Editor()->FindText(false, m_bMatchCase, m_bStartsWith, m_bWholeWord, textToFind(), lPosition, true);
    if (lPosition == -1)
        ShowStatus(Translated(61, "Not found"));
}

void SearchReplaceDialog::replaceClick()
{
    if (!EnsureWindow())
        return;
    hideNotFoundLabel();
    endEdition();
    if (Editor() != nullptr)
        Editor()->ReplaceSelectedText(textToReplace());
    // Must follow the replacement: a text of another length moves the hits behind it, and the list
    // has to catch up before it is used to go to one.
    if (FilesScope())
        m_pSearchResultController->updatePositionsAfterReplacing();
}

void SearchReplaceDialog::repAndFindClick()
{
    if (!EnsureWindow())
        return;
    hideNotFoundLabel();
    endEdition();
    if (!FilesScope())
    {
        long lPosition = -1;
        if (Editor() != nullptr)
            Editor()->ReplaceAndFind(textToReplace(), m_bMatchCase, m_bStartsWith, m_bWholeWord, textToFind(),
                                     lPosition);
        if (lPosition == -1)
            ShowStatus(Translated(61, "Not found"));
        return;
    }
    // Find only starts a search: with no rows yet there is no hit to replace.
    if (m_pSearchResultController->getSearchResults() == 0)
        return findClick();
    // With rows but none selected, the first step goes to a hit, so that the editor has one
    // selected for ReplaceSelectedText to act on.
    if (m_pSearchResultController->getSelectedSearchResult() == -1)
        m_pSearchResultController->showNextSearchResult();
    if (Editor() != nullptr)
    {
        Editor()->PrepareForSearch(false);
        Editor()->ReplaceSelectedText(textToReplace());
    }
    // Positions are corrected before moving on, or the next hit would be looked for where it stood
    // before the replacement.
    m_pSearchResultController->updatePositionsAfterReplacing();
    m_pSearchResultController->showNextSearchResult();
}

void SearchReplaceDialog::repAllClick()
{
    if (!EnsureWindow())
        return;
    hideNotFoundLabel();
    endEdition();
    if (FilesScope())
    {
        // Disabled until replaceEnded, so a second Replace All cannot start over the same files
        // meanwhile. This run is not kept in m_pFindRun, so a click on Find does not stop it.
        m_pRepAllButton->Disable();
        SearchWorkers::StartReplaceAll(NewRun());
        return;
    }
    // Starts at -1 to tell "no answer" from "nothing replaced": a count of 0 is still reported,
    // while without an editor the status line stays hidden.
    int iCount = -1;
    if (Editor() != nullptr)
        Editor()->ReplaceAll(textToReplace(), m_bMatchCase, m_bStartsWith, m_bWholeWord, textToFind(), iCount);
    if (iCount >= 0)
        ShowStatus(SearchReturnTable::FillStatus("Replace all finished: %d replaced", std::string(), iCount));
}

// ---------------------------------------------------------------- worker reports

void SearchReplaceDialog::AddRows(std::vector<SAddSearchResult>& vPending)
{
    // Takes over a batch of hits and empties the caller's vector, so that none is added twice. The
    // table is refreshed once per batch, not once per row.
    for (const SAddSearchResult& record : vPending)
        m_pSearchResultController->addSearchResult(record);
    vPending.clear();
    m_pSearchResultController->updateTable();
}

void SearchReplaceDialog::updateTableUI(std::vector<SAddSearchResult>& vPending, int iTotal)
{
    if (m_pWindow == nullptr)
        return;
    AddRows(vPending);
    ShowStatus(SearchReturnTable::FillStatus("Found \"%@\" - %d occurrences", m_pFindRun != nullptr ? m_pFindRun->sFind : "",
                                             iTotal));
}

void SearchReplaceDialog::findEnded(std::vector<SAddSearchResult>& vPending, int iTotal)
{
    // Copied before the run is released, as the closing message still needs the text.
    const std::string sFind = m_pFindRun != nullptr ? m_pFindRun->sFind : std::string();
    // Released even when the window is gone; while it is held, findClick would take the search for
    // a running one.
    m_pFindRun.reset();
    if (m_pWindow == nullptr)
        return;
    AddRows(vPending);
    if (iTotal == 0)
    {
        ShowStatus(Translated(61, "Not found"));
    }
    else
    {
        ShowStatus(SearchReturnTable::FillStatus(
            Translated(1, "Search Finished: Found \"%@\" - %d occurrences"), sFind, iTotal));
        // Goes to a hit as soon as the search ends, so Replace has something to work on without a
        // click on Find Next.
        m_pSearchResultController->showNextSearchResult();
    }
    m_pFindButton->Enable();
    // Undoes the disabling done by a search of the current document, now that there is a results
    // area to fold.
    m_pCollapser->Enable();
}

void SearchReplaceDialog::findRestart()
{
    // Has to come first: findClick would otherwise see the stopped run, flag it again and return
    // without searching.
    m_pFindRun.reset();
    if (m_pWindow != nullptr)
        findClick();
}

void SearchReplaceDialog::fileReplaced(int iFileID)
{
    if (m_pWindow != nullptr)
        m_pSearchResultController->markFileReplaced(iFileID);
}

void SearchReplaceDialog::replaceProgress(int iTotal)
{
    // A running count, so 12 gives "12 replaced"; replaceEnded puts the final message over it.
    ShowStatus(std::to_string(iTotal) + " replaced");
}

void SearchReplaceDialog::replaceEnded(int iTotal)
{
    ShowStatus(SearchReturnTable::FillStatus("Replace all finished: %d replaced", std::string(), iTotal));
    // The window may have been destroyed during the run, which leaves this pointer null.
    // ShowStatus makes the same test for its label.
    if (m_pRepAllButton != nullptr)
        m_pRepAllButton->Enable();
}
