/*
 * Fills a panel with a language choice, a table of insert helpers and a description field, and
 * opens the dialog that belongs to a double-clicked helper. Choosing a language runs setSelLang,
 * which asks HelperBinder for that language's helpers when no rows are held yet and then redraws
 * the table through reloadData. The table shows just pictures and labels, so a row number from it
 * is looked up again in m_helpers, under m_iSelLang, to find the description or the helper kind.
 */
#include "HelpersController.h"

#include "CoreText.h"
#include "HelperBinder.h"
#include "ImageByName.h"
#include "InsertEmailDialog.h"
#include "InsertLinkDialog.h"
#include "InsertTargetDialog.h"
#include "ReferenceTable.h"

#include <wx/choice.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace
{
// Made on first use, cleared and shown: nothing carries over from the last
// insertion.
template <class TDialog>
void ShowCleared(std::unique_ptr<TDialog>& pDialog)
{
    if (!pDialog)
        pDialog = std::make_unique<TDialog>();
    pDialog->clearDialog();
    pDialog->showWindow();
}
} // namespace

// Members are initialised in declaration order, so m_pView has to stay declared before the
// controls that take it as their parent.
HelpersController::HelpersController(wxWindow* pParent)
    : m_pView(new wxPanel(pParent)), m_pLangChoice(new wxChoice(m_pView, wxID_ANY)),
      m_pHelpersTableView(NewReferenceTable(m_pView, "IDHelperImage", "IDHelperLabel")),
      m_pHelpersDescTextView(NewReferenceDescription(m_pView))
{
    m_pView->SetSizer(ReferencePanelSizer(m_pLangChoice, m_pHelpersTableView, m_pHelpersDescTextView));
    m_pLangChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { setSelLang(event.GetSelection()); });
    BindReferenceTable(
        m_pHelpersTableView, [this](int iRow) { updateHelperSelection(iRow); },
        [this](int iRow) { helpersDoubleClick(iRow); });
}

// Defined here, where the dialog headers are included: the unique_ptr members cannot delete the
// types the header merely forward-declares.
HelpersController::~HelpersController() = default;

int HelpersController::selectedRow() const
{
    return SelectedReferenceRow(*m_pHelpersTableView);
}

void HelpersController::loadHelperLangsArray(const std::list<std::string>& languages)
{
    m_helpers.load(languages);
    m_pLangChoice->Clear();
    for (const std::string& language : m_helpers.names())
        m_pLangChoice->Append(CoreText(language));
    // Called for an empty list too, with -1, so that the rows of the former languages leave the
    // table.
    setSelLang(m_helpers.names().empty() ? -1 : 0);
}

void HelpersController::setSelLang(int iIndex)
{
    const bool bListed = m_helpers.listed(iIndex);
    m_iSelLang = bListed ? iIndex : -1;
    // wxChoice sends no wxEVT_CHOICE for a selection set by code, so this does not call setSelLang
    // again.
    m_pLangChoice->SetSelection(bListed ? iIndex : wxNOT_FOUND);
    if (bListed)
        updateHelpersForLang(m_helpers.nameAt(iIndex));
    else
        reloadData();
}

void HelpersController::setSelLangByName(const std::string& name)
{
    const int iIndex = m_helpers.indexOf(name);
    if (iIndex >= 0)
        setSelLang(iIndex);
}

// A language's rows are asked for once; an empty answer is asked again.
void HelpersController::updateHelpersForLang(const std::string& language)
{
    const int iIndex = m_helpers.indexOf(language);
    if (iIndex < 0)
        return;
    // A reference into m_helpers, so the assignment below keeps the rows for the next time this
    // language is chosen.
    std::vector<HelperItem>& rows = m_helpers.rowsAt(iIndex);
    if (rows.empty() && HelperBinder::HasInstance())
    {
        std::map<int, HelperInfo> helpers;
        HelperBinder::GetThis()->GetHelpers(language, helpers);
        rows = HelperItem::itemsFromHelpers(helpers);
    }
    // Redraws the selected language, which need not be the one passed in.
    reloadData();
}

// Labels are shown as text, never as markup.
void HelpersController::reloadData()
{
    m_pHelpersTableView->DeleteAllItems();
    wxImageList* pImages = m_pHelpersTableView->GetImageList(wxIMAGE_LIST_SMALL);
    // Picture indexes start again at 0 with the new rows, so the old pictures go together with the
    // old items.
    pImages->RemoveAll();
    const std::vector<HelperItem>& rows = currentHelpers();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const wxBitmap image = ImageByName(rows[i].imageName());
        const long iItem =
            m_pHelpersTableView->InsertItem(static_cast<long>(i), wxString(), image.IsOk() ? pImages->Add(image) : -1);
        // Column 0 holds the picture alone, hence its empty text above; the label goes into column
        // 1. A row without a usable picture has image index -1 and still shows its label.
        m_pHelpersTableView->SetItem(iItem, 1, CoreText(rows[i].label));
    }
    // The old description may belong to a row that is gone, so it is set anew from the present
    // selection.
    updateHelperSelection(selectedRow());
}

void HelpersController::updateHelperSelection(int iRow)
{
    const HelperItem* pRow = m_helpers.rowAt(m_iSelLang, iRow);
    m_pHelpersDescTextView->ChangeValue(pRow != nullptr ? CoreText(pRow->description) : wxString());
    m_pHelpersDescTextView->ShowPosition(0);
}

void HelpersController::helpersDoubleClick(int iRow)
{
    const HelperItem* pRow = m_helpers.rowAt(m_iSelLang, iRow);
    if (pRow == nullptr)
        return;
    // An identifier outside these three kinds, such as the initial -1 of a HelperItem, opens
    // nothing.
    switch (pRow->identifier)
    {
    case EHM_Link:
        showInsertLinkDialog();
        break;
    case EHM_Target:
        showInsertTargetDialog();
        break;
    case EHM_Email:
        showInsertEmailDialog();
        break;
    default:
        break;
    }
}

void HelpersController::showInsertLinkDialog()
{
    ShowCleared(m_pInsertLinkDialog);
}

void HelpersController::showInsertTargetDialog()
{
    ShowCleared(m_pInsertTargetDialog);
}

void HelpersController::showInsertEmailDialog()
{
    ShowCleared(m_pInsertEmailDialog);
}
