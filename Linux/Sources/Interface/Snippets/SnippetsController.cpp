/*
 * Fills the Snippets panel and keeps its table, description and buttons in step with the selected
 * language and row. Choosing a language fetches its rows from the helper binder if none are held,
 * redraws the table, then refreshes the description and buttons. Adding and editing go through a
 * dialog that is made on first use and reused, and deleting first asks in an alert. Changes are
 * sent to the binder and not made in the held rows, which are read again through
 * updateCurSnippetsForRow.
 */
#include "SnippetsController.h"

#include "AlertSheet.h"
#include "CoreText.h"
#include "HelperBinder.h"
#include "ImageByName.h"
#include "ReferenceTable.h"
#include "SnippetsDialog.h"
#include "TagNodeData.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>


SnippetsController::SnippetsController(wxWindow* pParent)
    : m_pView(new wxPanel(pParent)), m_pLangChoice(new wxChoice(m_pView, wxID_ANY)),
      m_pSnippetsTableView(NewReferenceTable(m_pView, "IDSnippetImage", "IDSnippetLabel")),
      m_pSnippetDescTextView(NewReferenceDescription(m_pView)),
      m_pAddSnippetButton(new wxButton(m_pView, wxID_ANY, "Add")),
      m_pDeleteSnippetButton(new wxButton(m_pView, wxID_ANY, "Delete")),
      m_pEditSnippetButton(new wxButton(m_pView, wxID_ANY, "Edit"))
{
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->Add(m_pAddSnippetButton, 0, wxRIGHT, 4);
    pButtons->Add(m_pEditSnippetButton, 0, wxRIGHT, 4);
    pButtons->Add(m_pDeleteSnippetButton);
    wxBoxSizer* pSizer = ReferencePanelSizer(m_pLangChoice, m_pSnippetsTableView, m_pSnippetDescTextView);
    pSizer->Add(pButtons, 0, wxALL, 6);
    m_pView->SetSizer(pSizer);
    m_pLangChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { setSelLang(event.GetSelection()); });
    BindReferenceTable(
        m_pSnippetsTableView, [this](int iRow) { updateSnippetSelection(iRow); },
        [this](int iRow) { snippetsDoubleClick(iRow); });
    m_pAddSnippetButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { addSnippetClick(); });
    m_pEditSnippetButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { editSnippetClick(); });
    m_pDeleteSnippetButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { deleteSnippetClick(); });
    // No row is selected yet, so this leaves the description blank and only Add enabled.
    updateSnippetSelection(-1);
}

SnippetsController::~SnippetsController() = default;

int SnippetsController::selectedRow() const
{
    return SelectedReferenceRow(*m_pSnippetsTableView);
}

void SnippetsController::loadSnippetLangsArray(const std::list<std::string>& languages)
{
    m_snippets.load(languages);
    m_pLangChoice->Clear();
    for (const std::string& language : m_snippets.names())
        m_pLangChoice->Append(CoreText(language));
    // The first language is selected at once, which also loads its rows; with no languages, -1
    // clears the selection.
    setSelLang(m_snippets.names().empty() ? -1 : 0);
}

void SnippetsController::setSelLang(int iIndex)
{
    const bool bListed = m_snippets.listed(iIndex);
    m_iSelLang = bListed ? iIndex : -1;
    // SetSelection sends no choice event, so this does not call back into setSelLang.
    m_pLangChoice->SetSelection(bListed ? iIndex : wxNOT_FOUND);
    if (bListed)
        updateSnippetsForLang(m_snippets.nameAt(iIndex));
    else
        reloadData();
}

void SnippetsController::setSelLangByName(const std::string& name)
{
    const int iIndex = m_snippets.indexOf(name);
    // An unknown name leaves the present selection as it is.
    if (iIndex >= 0)
        setSelLang(iIndex);
}

void SnippetsController::updateSnippetsForLang(const std::string& language)
{
    const int iIndex = m_snippets.indexOf(language);
    if (iIndex < 0)
        return;
    // Rows already held are reused, so switching back to a language does not ask the binder again.
    // A language without snippets has nothing to hold and is asked for each time.
    if (m_snippets.rowsAt(iIndex).empty())
        reloadSnippetsForLang(language);
    // Draws the rows of m_iSelLang, not of the language passed in, so the two must match for the
    // new rows to be seen.
    reloadData();
    updateSnippetSelection(selectedRow());
}

void SnippetsController::reloadSnippetsForLang(const std::string& language)
{
    const int iIndex = m_snippets.indexOf(language);
    if (iIndex < 0)
        return;
    std::vector<SnippetItem>& rows = m_snippets.rowsAt(iIndex);
    // Cleared before the binder is asked, so without a binder the language ends up with no rows.
    // Pointers and references to the old rows are invalid from here on.
    rows.clear();
    std::vector<SnippetInfo> snippets;
    if (HelperBinder::HasInstance())
        HelperBinder::GetThis()->GetSnippets(language, snippets);
    // The values are matched to SnippetItem's fields by position, so a change in the order of
    // those fields must be repeated here.
    for (const SnippetInfo& info : snippets)
        rows.push_back({info.Label, info.Description, info.Value, language, info.IsUser, info.CursorPos,
                        info.IDSnippet});
}

// Labels are shown as text, never as markup.
void SnippetsController::reloadData()
{
    // The rows go before the images, because rows refer to images by index.
    m_pSnippetsTableView->DeleteAllItems();
    wxImageList* pImages = m_pSnippetsTableView->GetImageList(wxIMAGE_LIST_SMALL);
    pImages->RemoveAll();
    const std::vector<SnippetItem>& rows = currentSnippets();
    const wxBitmap image =
        m_iSelLang >= 0 ? ImageByName(TagNodeData::imageForTagLang(m_snippets.nameAt(m_iSelLang)))
                        : wxBitmap();
    // One image serves all the rows, since they share a language; -1 means a row without an image.
    const int iImage = image.IsOk() ? pImages->Add(image) : -1;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        // Column 0 carries only the image; the label goes in column 1.
        const long iItem = m_pSnippetsTableView->InsertItem(static_cast<long>(i), wxString(), iImage);
        m_pSnippetsTableView->SetItem(iItem, 1, CoreText(rows[i].label));
    }
}

void SnippetsController::updateCurSnippetsForRow(int iRow)
{
    if (m_iSelLang < 0)
        return;
    // Always fetches anew, unlike updateSnippetsForLang, because the held rows are out of date
    // after a change.
    reloadSnippetsForLang(m_snippets.nameAt(m_iSelLang));
    reloadData();
    // A row outside the new list, such as -1, selects nothing; the last call then blanks the
    // description and turns off Edit and Delete.
    if (rowAt(iRow) != nullptr)
        m_pSnippetsTableView->SetItemState(iRow, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    updateSnippetSelection(selectedRow());
}

// The description, three line breaks and the text; only user snippets can
// be changed.
void SnippetsController::updateSnippetSelection(int iRow)
{
    const SnippetItem* pRow = rowAt(iRow);
    // A description "Loop" with the text "for" shows as "Loop", two blank lines and "for".
    m_pSnippetDescTextView->ChangeValue(pRow != nullptr ? CoreText(pRow->description + "\n\n\n" + pRow->value)
                                                        : wxString());
    // Scrolls back to the top, so a long snippet is read from its description.
    m_pSnippetDescTextView->ShowPosition(0);
    const bool bUser = pRow != nullptr && pRow->user;
    m_pEditSnippetButton->Enable(bUser);
    m_pDeleteSnippetButton->Enable(bUser);
    m_pAddSnippetButton->Enable();
}

void SnippetsController::snippetsDoubleClick(int iRow)
{
    const SnippetItem* pRow = rowAt(iRow);
    if (pRow != nullptr && HelperBinder::HasInstance())
        HelperBinder::GetThis()->InsertSnippet(pRow->value, pRow->cursorPos);
}

void SnippetsController::showSnippetsDialog()
{
    if (!m_pSnippetsDialog)
        m_pSnippetsDialog = std::make_unique<SnippetsDialog>();
    m_pSnippetsDialog->showWindow();
}

void SnippetsController::addSnippetClick()
{
    // The order matters: showing creates the dialog if needed, and clearDialog empties the
    // language name, so the name is set last.
    showSnippetsDialog();
    m_pSnippetsDialog->clearDialog();
    if (m_iSelLang >= 0)
        m_pSnippetsDialog->setLangName(m_snippets.nameAt(m_iSelLang));
}

void SnippetsController::editSnippetClick()
{
    const SnippetItem* pRow = rowAt(selectedRow());
    if (pRow == nullptr || !pRow->user)
        return;
    showSnippetsDialog();
    m_pSnippetsDialog->fillDialog(*pRow);
}

// The label goes into the informative text as text, never as a format.
void SnippetsController::deleteSnippetClick()
{
    const int iRow = selectedRow();
    const SnippetItem* pRow = rowAt(iRow);
    if (pRow == nullptr || !pRow->user)
        return;
    std::string informative = "Do you really want to delete %@?";
    // With the label "loop" the text ends in "delete loop?". Only the first mark is replaced, so a
    // "%@" within a label stays as typed.
    informative.replace(informative.find("%@"), 2, pRow->label);
    // Only the row number is kept for the later answer, since a pointer to the row would not
    // survive a reload.
    AlertSheet::begin(m_pMainWindow != nullptr ? m_pMainWindow : wxGetTopLevelParent(m_pView),
                      {"Delete?", "Delete", "Cancel", std::string(), informative},
                      [this, iRow](int iAnswer) { alertDelSnippetEnded(iAnswer, iRow); });
}

void SnippetsController::alertDelSnippetEnded(int iCode, int iRow)
{
    const SnippetItem* pRow = rowAt(iRow);
    if (iCode != AlertSheet::EAS_Default || pRow == nullptr || !HelperBinder::HasInstance())
        return;
    // A copy, because the delete may lead to a reload that clears the rows while the call still
    // uses the name.
    const SnippetItem row = *pRow;
    HelperBinder::GetThis()->DeleteSnippet(row.langName, row.snippetId);
}
