// The completion list of an editor view: a popup over the text that lists
// the core's entries and commits one or several of them.
#include "ScintillaQB.h"

#include "AutoCompPlacement.h"
#include "CustomHighlightTableView.h"
#include "EditorBinder.h"
#include "EditorCommon.h"
#include "SettingsBinder.h"

#include <wx/display.h>
#include <wx/popupwin.h>
#include <wx/sizer.h>

#include <algorithm>

namespace
{
// The narrowest the list gets, however short its entries.
const int kLeastListWidth = 150;
const size_t kMaxShownRows = 10;

// Several picks unless the editor option says otherwise; without a record
// the option's default holds.
bool MultipleAutoCompEnabled()
{
    void* pRecord = nullptr;
    if (SettingsBinder::HasInstance())
        SettingsBinder::GetThis()->GetInfo(ESM_EditorCommon, pRecord);
    return pRecord == nullptr || static_cast<EditorCommon*>(pRecord)->GetMultipleAutoCompEnable();
}
} // namespace

void ScintillaQB::showAutoComp(int, const std::string& list)
{
    CreateListBox();
    m_pListBoxTableView->setAllowsMultipleSelection(MultipleAutoCompEnabled());
    setAutoCompList(list);
    // Clicks in an earlier list chose rows of other entries.
    m_bListClicked = false;
    if (m_vAutoCompStringList.empty())
    {
        hideAutoComp();
        return;
    }
    PlaceListBox();
    m_pListBoxView->Show();
    m_bAutoCompleteActive = true;
}

// The list is a window of its own above the editor's window; it neither
// takes the focus nor follows its window, so it goes away when either
// changes.
void ScintillaQB::CreateListBox()
{
    if (m_pListBoxView != nullptr)
        return;
    auto* pPopup = new wxPopupWindow(this, wxBORDER_NONE);
    pPopup->SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    m_pListBoxTableView = new CustomHighlightTableView(pPopup, *this);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pListBoxTableView, 1, wxEXPAND);
    pPopup->SetSizer(pSizer);
    m_pListBoxView = pPopup;
    Bind(wxEVT_KILL_FOCUS, &ScintillaQB::OnListOwnerChanged, this);
    if (wxWindow* pWindow = wxGetTopLevelParent(this))
    {
        pWindow->Bind(wxEVT_MOVE, &ScintillaQB::OnListOwnerChanged, this);
        pWindow->Bind(wxEVT_SIZE, &ScintillaQB::OnListOwnerChanged, this);
        pWindow->Bind(wxEVT_ICONIZE, &ScintillaQB::OnListOwnerChanged, this);
    }
}

void ScintillaQB::OnListOwnerChanged(wxEvent& event)
{
    event.Skip();
    hideAutoComp();
}

// As wide as the longest entry, within the screen the editor is on.
int ScintillaQB::ListWidth() const
{
    const int iWanted = std::max(kLeastListWidth, m_pListBoxTableView->widthForEntries(kMaxShownRows));
    return std::min(iWanted, ScreenArea().width);
}

wxRect ScintillaQB::ScreenArea() const
{
    const int iDisplay = wxDisplay::GetFromWindow(this);
    return wxDisplay(iDisplay == wxNOT_FOUND ? 0u : static_cast<unsigned>(iDisplay)).GetClientArea();
}

// A list wider than the room beside the caret is moved back onto the screen.
void ScintillaQB::PlaceListBox()
{
    int iTextLeft = GetMarginLeft();
    for (int i = 0; i <= wxSTC_MAX_MARGIN; ++i)
        iTextLeft += GetMarginWidth(i);
    const wxPoint place = PlaceAutoCompList(PointFromPosition(GetCurrentPos()), TextHeight(0), m_pListBoxView->GetSize(),
                                            GetClientSize(), iTextLeft);
    wxPoint onScreen = ClientToScreen(place);
    const wxRect screen = ScreenArea();
    onScreen.x = std::max(screen.x, std::min(onScreen.x, screen.GetRight() + 1 - m_pListBoxView->GetSize().x));
    m_pListBoxView->Move(onScreen);
}

void ScintillaQB::setAutoCompList(const std::string& list)
{
    m_vAutoCompStringList.clear();
    for (size_t iStart = list.find_first_not_of(' '); iStart != std::string::npos; iStart = list.find_first_not_of(' ', iStart))
    {
        const size_t iEnd = std::min(list.find(' ', iStart), list.size());
        m_vAutoCompStringList.push_back(list.substr(iStart, iEnd - iStart));
        iStart = iEnd;
    }
    if (m_pListBoxTableView == nullptr)
        return;
    m_pListBoxTableView->reloadData();
    if (m_vAutoCompStringList.empty())
        return;
    m_pListBoxTableView->selectRow(0);
    const size_t iRows = std::min(m_vAutoCompStringList.size(), kMaxShownRows);
    m_pListBoxView->SetClientSize(ListWidth(), static_cast<int>(iRows) * CustomHighlightTableView::kRowHeight);
    m_pListBoxView->Layout();
}

std::string ScintillaQB::autoCompEntry(size_t iRow) const
{
    return iRow < m_vAutoCompStringList.size() ? m_vAutoCompStringList[iRow] : std::string();
}

void ScintillaQB::moveSelection(int iRows)
{
    if (m_pListBoxTableView == nullptr || m_vAutoCompStringList.empty())
        return;
    const int iLast = static_cast<int>(m_vAutoCompStringList.size()) - 1;
    const int iSelected = m_pListBoxTableView->selectedRow();
    const int iRow = (iSelected == wxNOT_FOUND ? -1 : iSelected) + iRows;
    m_pListBoxTableView->selectRow(std::clamp(iRow, 0, iLast));
}

std::string ScintillaQB::selectedAutoCompString() const
{
    if (m_pListBoxTableView == nullptr || m_vAutoCompStringList.empty())
        return std::string();
    const int iSelected = std::max(m_pListBoxTableView->selectedRow(), 0);
    return autoCompEntry(std::min<size_t>(iSelected, m_vAutoCompStringList.size() - 1));
}

void ScintillaQB::selectAutoComp()
{
    if (!m_vAutoCompStringList.empty())
        autoCompSelected(selectedAutoCompString());
}

void ScintillaQB::selectMultipleAutoComp()
{
    // The core may show a new list while it inserts: take the picks first.
    std::vector<std::string> vPicks;
    if (m_pListBoxTableView != nullptr)
        for (int iRow : m_pListBoxTableView->selectedRows())
            vPicks.push_back(autoCompEntry(iRow));
    SetFocus();
    hideAutoComp();
    EditorBinder* pEditor = EditorBinder::HasInstance() ? EditorBinder::GetThis() : nullptr;
    if (pEditor == nullptr)
        return;
    for (size_t i = 0; i < vPicks.size(); ++i)
        pEditor->OnMultipleAutoSelection(vPicks[i], i + 1 == vPicks.size(), i == 0);
}

void ScintillaQB::enableListBox()
{
    if (m_bAutoCompleteActive || m_pListBoxView == nullptr)
        return;
    m_pListBoxView->Show();
    m_bAutoCompleteActive = true;
}

// With several picks allowed a click only changes the selection, and Return
// then commits every selected row.
void ScintillaQB::autoCompListBoxClick()
{
    m_bListClicked = true;
    if (m_pListBoxTableView == nullptr || m_pListBoxTableView->allowsMultipleSelection())
        return;
    enableListBox();
    SetFocus();
    selectAutoComp();
}
