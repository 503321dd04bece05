/*
 * Fills a window with two file lists and an information strip below them, and drives both from
 * keyboard and mouse. Rows are gathered in two vectors first and reach the lists only with
 * reloadTables, after which one row number indexes both the list and its vector. Each move takes a
 * snapshot with lists(), lets OpenFilesNavigation change it and writes it back with apply(), which
 * also refreshes the strip. Opening a file hands the item id of the active list's selected row to
 * ProjectBinder.
 */
#include "OpenFilesController.h"

#include "CoreText.h"
#include "InterfaceBinder.h"
#include "MacKeys.h"
#include "POpenFilesTableView.h"
#include "ProjectBinder.h"
#include "SFileInfo.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace
{
// dGrey runs from 0 to 1 and is cut, not rounded, to a byte: 0.4 gives 102, and 0.098 gives 24
// from 24.99.
wxStaticText* InfoText(wxWindow* pParent, int iPoints, double dGrey)
{
    // Without autoresizing, a new text leaves the label at the width its sizer gave it, and a path
    // too long for that loses its middle.
    auto* pText = new wxStaticText(pParent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                   wxST_ELLIPSIZE_MIDDLE | wxST_NO_AUTORESIZE);
    pText->SetFont(wxFont(wxFontInfo(iPoints)));
    const unsigned char grey = static_cast<unsigned char>(dGrey * 255);
    pText->SetForegroundColour(wxColour(grey, grey, grey));
    return pText;
}

wxStaticText* Title(wxWindow* pParent)
{
    auto* pText = new wxStaticText(pParent, wxID_ANY, wxString());
    pText->SetFont(wxFont(wxFontInfo(12)));
    pText->SetForegroundColour(wxColour(102, 102, 102));
    return pText;
}

int RowCount(const POpenFilesTableView* pTable)
{
    return pTable->GetItemCount();
}

// The old selection is cleared first, so a row outside the list leaves nothing selected. With
// three rows, 2 selects the last one, while 3 and -1 both select none.
void Select(POpenFilesTableView* pTable, int iRow)
{
    pTable->UnselectAll();
    if (iRow >= 0 && iRow < pTable->GetItemCount())
    {
        pTable->SelectRow(static_cast<unsigned>(iRow));
        pTable->EnsureVisible(pTable->RowToItem(iRow));
    }
}
} // namespace

OpenFilesController::OpenFilesController(wxFrame* pWindow) : m_pWindow(pWindow)
{
    auto* pPanel = new wxPanel(pWindow);
    m_pMainEditorLabel = Title(pPanel);
    m_pSecondaryEditorLabel = Title(pPanel);
    // Both lists get this controller as their delegate and can outlive it, so the destructor has
    // to take the pointer back.
    m_pMainOpenFiles = new POpenFilesTableView(pPanel, this);
    m_pSecondaryOpenFiles = new POpenFilesTableView(pPanel, this);
    m_pSelectedFileIcon = new wxStaticBitmap(pPanel, wxID_ANY, wxBitmap(), wxDefaultPosition, wxSize(32, 32));
    m_pSelectedFileName = InfoText(pPanel, 14, 0.098);
    m_pSelectedFileDateAndSize = InfoText(pPanel, 11, 0.6);
    m_pSelectedFilePath = InfoText(pPanel, 11, 0.4);

    // The two columns share the width, and only row 1, which holds the lists, takes extra height;
    // the titles in row 0 keep theirs.
    auto* pLists = new wxFlexGridSizer(2, 2, 4, 12);
    pLists->AddGrowableCol(0);
    pLists->AddGrowableCol(1);
    pLists->AddGrowableRow(1);
    pLists->Add(m_pMainEditorLabel);
    pLists->Add(m_pSecondaryEditorLabel);
    pLists->Add(m_pMainOpenFiles, 1, wxEXPAND);
    pLists->Add(m_pSecondaryOpenFiles, 1, wxEXPAND);
    auto* pTexts = new wxBoxSizer(wxVERTICAL);
    pTexts->Add(m_pSelectedFileName, 0, wxEXPAND);
    pTexts->Add(m_pSelectedFileDateAndSize, 0, wxEXPAND | wxTOP, 2);
    pTexts->Add(m_pSelectedFilePath, 0, wxEXPAND | wxTOP, 2);
    auto* pInfo = new wxBoxSizer(wxHORIZONTAL);
    pInfo->Add(m_pSelectedFileIcon, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    pInfo->Add(pTexts, 1, wxALIGN_CENTER_VERTICAL);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(pLists, 1, wxEXPAND | wxALL, 12);
    pSizer->Add(pInfo, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    pPanel->SetSizer(pSizer);
    auto* pFrameSizer = new wxBoxSizer(wxVERTICAL);
    pFrameSizer->Add(pPanel, 1, wxEXPAND);
    pWindow->SetSizer(pFrameSizer);
    for (POpenFilesTableView* pTable : {m_pMainOpenFiles, m_pSecondaryOpenFiles})
        pTable->Bind(wxEVT_DATAVIEW_SELECTION_CHANGED, &OpenFilesController::OnSelectionChanged, this);
    // Tab is seen here before it moves the focus between the lists.
    pWindow->Bind(wxEVT_CHAR_HOOK, &OpenFilesController::OnCharHook, this);
    // The titles were created empty and get their first words here, so both labels must exist by
    // now.
    splitEditorArea(false);
}

// The lists go later than the controller: they must not call it then. The
// window may already be gone with them.
OpenFilesController::~OpenFilesController()
{
    if (m_pWindow)
        m_pWindow->Unbind(wxEVT_CHAR_HOOK, &OpenFilesController::OnCharHook, this);
    for (POpenFilesTableView* pTable : {m_pMainOpenFiles.get(), m_pSecondaryOpenFiles.get()})
    {
        if (pTable == nullptr)
            continue;
        pTable->setDelegate(nullptr);
        pTable->Unbind(wxEVT_DATAVIEW_SELECTION_CHANGED, &OpenFilesController::OnSelectionChanged, this);
    }
}

// Only the two titles change: a horizontal split names the editors top and bottom, the other one
// left and right. The lists and the active side stay as they are.
void OpenFilesController::splitEditorArea(bool bSplitHorizontal)
{
    m_pMainEditorLabel->SetLabelText(
        CoreText(bSplitHorizontal ? TranslatedText(22, "Top Editor") : TranslatedText(20, "Left Editor")));
    m_pSecondaryEditorLabel->SetLabelText(
        CoreText(bSplitHorizontal ? TranslatedText(23, "Bottom Editor") : TranslatedText(21, "Right Editor")));
}

// Only the vectors are emptied. The lists keep their old rows until reloadTables, which is why
// code that reads a vector checks the row against its size first.
void OpenFilesController::clearOpenFilesList()
{
    m_vMainOpenFilesArray.clear();
    m_vSecondaryOpenFilesArray.clear();
}

void OpenFilesController::addOpenFile(const SFileInfoExtForOpenFiles& file)
{
    (file.bInMainEditor ? m_vMainOpenFilesArray : m_vSecondaryOpenFilesArray)
        .emplace_back(file, m_pProjectController);
}

// Rebuilds both lists from the vectors. The selection is kept by row number, not by file: if row 2
// was selected and two rows remain, nothing is selected afterwards. The strip is not refreshed by
// a call here; updateSelectedRowInfo does that.
void OpenFilesController::reloadTables()
{
    const std::pair<POpenFilesTableView*, const std::vector<OpenFileItem>*> tables[] = {
        {m_pMainOpenFiles, &m_vMainOpenFilesArray}, {m_pSecondaryOpenFiles, &m_vSecondaryOpenFilesArray}};
    for (const auto& [pTable, pRows] : tables)
    {
        // Read before DeleteAllItems, which takes the selection away with the rows.
        const int iSelected = pTable->GetSelectedRow();
        pTable->DeleteAllItems();
        for (const OpenFileItem& item : *pRows)
        {
            // An item without a valid bitmap still gets its row, with an empty icon beside the
            // name.
            wxIcon icon;
            if (item.image.IsOk())
                icon.CopyFromBitmap(item.image);
            wxVector<wxVariant> values;
            values.push_back(wxVariant(wxDataViewIconText(CoreText(item.fileName), icon)));
            pTable->AppendItem(values);
        }
        Select(pTable, iSelected);
    }
}

void OpenFilesController::updateSelectedRowInfo()
{
    selectedFileInTable(m_bMainTableActive);
}

void OpenFilesController::selectedFileInTable(bool bMain)
{
    POpenFilesTableView* pTable = bMain ? m_pMainOpenFiles : m_pSecondaryOpenFiles;
    const std::vector<OpenFileItem>& rows = bMain ? m_vMainOpenFilesArray : m_vSecondaryOpenFilesArray;
    const int iRow = pTable->GetSelectedRow();
    const bool bShown = iRow >= 0 && static_cast<size_t>(iRow) < rows.size();
    // Stands in when no valid row is selected, so the strip goes blank instead of keeping the
    // previous file's icon and texts. It is declared outside the choice below because item may
    // refer to it until the end.
    const OpenFileItem empty;
    const OpenFileItem& item = bShown ? rows[static_cast<size_t>(iRow)] : empty;
    m_pSelectedFileIcon->SetBitmap(item.imageBig);
    m_pSelectedFileName->SetLabelText(CoreText(item.fileName));
    m_pSelectedFileDateAndSize->SetLabelText(CoreText(item.fileDateAndSize));
    m_pSelectedFilePath->SetLabelText(CoreText(item.fileNameWithPath));
}

// Acts on the active list only. Without a valid row it returns before both binder calls, so bClose
// has no effect then. Otherwise the file is asked for first and ShowOpenFilesClick follows; each
// call is left out when its binder has no instance.
void OpenFilesController::openSelected(bool bSelect, bool bClose)
{
    POpenFilesTableView* pTable = m_bMainTableActive ? m_pMainOpenFiles : m_pSecondaryOpenFiles;
    const std::vector<OpenFileItem>& rows = m_bMainTableActive ? m_vMainOpenFilesArray : m_vSecondaryOpenFilesArray;
    const int iRow = pTable->GetSelectedRow();
    if (iRow < 0 || static_cast<size_t>(iRow) >= rows.size())
        return;
    if (ProjectBinder::HasInstance())
        ProjectBinder::GetThis()->OnShowFile(m_iInterfaceId, rows[static_cast<size_t>(iRow)].itemId, bSelect, true);
    if (bClose && InterfaceBinder::HasInstance())
        InterfaceBinder::GetThis()->ShowOpenFilesClick();
}

// The row counts come from the lists themselves, not from the vectors, so moves are worked out on
// the rows the user sees.
SSwitcherLists OpenFilesController::lists() const
{
    return SSwitcherLists{RowCount(m_pMainOpenFiles), RowCount(m_pSecondaryOpenFiles),
                          m_pMainOpenFiles->GetSelectedRow(), m_pSecondaryOpenFiles->GetSelectedRow(),
                          m_bMainTableActive};
}

void OpenFilesController::apply(const SSwitcherLists& lists)
{
    // Compared before the member is overwritten; the focus moves only when the active list really
    // changes and the window is up.
    const bool bSwitched = lists.bMainActive != m_bMainTableActive;
    m_bMainTableActive = lists.bMainActive;
    Select(m_pMainOpenFiles, lists.iMainSelected);
    Select(m_pSecondaryOpenFiles, lists.iSecondSelected);
    if (bSwitched && m_pWindow->IsShown())
        (m_bMainTableActive ? m_pMainOpenFiles : m_pSecondaryOpenFiles)->SetFocus();
    // Comes last because a selection change in either list fills the strip from that list; this
    // call leaves it showing the active one. It reads m_bMainTableActive, which is already set
    // above.
    updateSelectedRowInfo();
}

void OpenFilesController::changeTabLeft()
{
    SSwitcherLists moved = lists();
    OpenFilesNavigation::changeTabLeft(moved);
    apply(moved);
}

void OpenFilesController::changeTabRight()
{
    SSwitcherLists moved = lists();
    OpenFilesNavigation::changeTabRight(moved);
    apply(moved);
}

void OpenFilesController::advanceSelection()
{
    SSwitcherLists moved = lists();
    OpenFilesNavigation::advanceSelection(moved);
    apply(moved);
}

void OpenFilesController::recedeSelection()
{
    SSwitcherLists moved = lists();
    OpenFilesNavigation::recedeSelection(moved);
    apply(moved);
}

// Close sends a close event, so the frame's own handler, if it has one, decides what becomes of
// the window.
void OpenFilesController::escapePressed()
{
    m_pWindow->Close();
}

// The click is applied before anything is opened, because openSelected takes no row and reads the
// active list's selection instead. A double click opens with bClose false, so ShowOpenFilesClick
// is not called.
void OpenFilesController::tableViewDoubleClick(POpenFilesTableView* pTable, int iRow, bool bDouble)
{
    SSwitcherLists moved = lists();
    OpenFilesNavigation::click(moved, pTable == m_pMainOpenFiles, iRow);
    apply(moved);
    if (bDouble)
        openSelected(true, false);
}

// The result tells OnCharHook whether to stop the event: EOF_Nothing swallows the key without
// doing anything, while EOF_Skip lets it go on to the focused control.
bool OpenFilesController::keyDown(int iMacKey, bool bControl)
{
    switch (OpenFilesNavigation::decide(iMacKey, bControl))
    {
    case OpenFilesNavigation::EOF_Nothing:
        return true;
    case OpenFilesNavigation::EOF_Left:
        changeTabLeft();
        return true;
    case OpenFilesNavigation::EOF_Right:
        changeTabRight();
        return true;
    case OpenFilesNavigation::EOF_Advance:
        advanceSelection();
        return true;
    case OpenFilesNavigation::EOF_Recede:
        recedeSelection();
        return true;
    case OpenFilesNavigation::EOF_Escape:
        escapePressed();
        return true;
    // The three opening keys differ only in the flags: this one selects and closes, EOF_Show does
    // neither, and EOF_SelectAndOpen selects but does not close.
    case OpenFilesNavigation::EOF_OpenAndClose:
        openSelected(true, true);
        return true;
    case OpenFilesNavigation::EOF_Show:
        openSelected(false, false);
        return true;
    case OpenFilesNavigation::EOF_SelectAndOpen:
        openSelected(true, false);
        return true;
    case OpenFilesNavigation::EOF_Skip:
        break;
    }
    return false;
}

// Either list's change refreshes the information from that list; the
// active list stays.
void OpenFilesController::OnSelectionChanged(wxDataViewEvent& event)
{
    selectedFileInTable(event.GetEventObject() == m_pMainOpenFiles);
}

void OpenFilesController::OnCharHook(wxKeyEvent& event)
{
    int iMacKey = MacKeys::FromWxKeyCode(event.GetKeyCode(), event.ShiftDown());
    // A key without a MacKeys code goes on as its lower-case character, so "A" (65) is decided on
    // as "a" (97).
    if (iMacKey == 0 && event.GetUnicodeKey() != WXK_NONE)
        iMacKey = static_cast<int>(wxTolower(event.GetUnicodeKey()));
    // Ctrl+O comes as character 15 or as "O" with Control.
    if (event.ControlDown() && event.GetKeyCode() == 'O')
        iMacKey = 'o';
    if (!keyDown(iMacKey, event.ControlDown()))
        event.Skip();
}
