// Before any wx header: wx defines HAVE_TYPE_TRAITS, which the regular
// expression library's header then misreads.
#include "FileNamesMatchedList.h"

#include "SearchController.h"

#include "InterfaceBinder.h"
#include "MacKeys.h"
#include "MainThreadHop.h"
#include "ProjectBinder.h"
#include "QuickSearchKeys.h"

#include <wx/bitmap.h>
#include <wx/sizer.h>

#include <algorithm>
#include <chrono>
#include <sys/stat.h>

namespace
{
// Longer than the gaps between the turns of an opening, whose codes keep the
// names from being taken over and over, and short enough not to leave the
// window idle long once it has ended.
const int kPreparePauseMs = 100;
// The names are taken in parts of this many, for about kTakingTurn in one
// turn of the loop, kTakingGapMs apart.
const size_t kNamesPerPart = 500;
const std::chrono::milliseconds kTakingTurn(8);
const int kTakingGapMs = 1;
} // namespace

SearchController::SearchController()
    : m_pFilesArray(std::make_unique<QuickSearchRows>()), m_pFilesFilter(std::make_unique<FileNamesMatchedList>())
{
    m_prepareTimer.Bind(wxEVT_TIMER, &SearchController::OnPrepareTimer, this);
}

SearchController::~SearchController()
{
    dropPreparation();
    if (m_pMainWindow)
        m_pMainWindow->Unbind(wxEVT_IDLE, &SearchController::OnIdle, this);
    if (m_pFilesTableView)
        m_pFilesTableView->detach();
    if (m_pSearchField && m_pSearchField->delegate() == this)
        m_pSearchField->setDelegate(nullptr);
}

void SearchController::setViews(PSearchField* pField, wxSimplebook* pProjectTabView, wxWindow* pMainWindow)
{
    if (m_pMainWindow && pMainWindow != m_pMainWindow.get())
        m_pMainWindow->Unbind(wxEVT_IDLE, &SearchController::OnIdle, this);
    if (pMainWindow != nullptr && pMainWindow != m_pMainWindow.get())
        pMainWindow->Bind(wxEVT_IDLE, &SearchController::OnIdle, this);
    m_pSearchField = pField;
    m_pProjectTabView = pProjectTabView;
    m_pMainWindow = pMainWindow;
    if (pField != nullptr)
        pField->setDelegate(this);
    for (size_t u = 0; pProjectTabView != nullptr && u < pProjectTabView->GetPageCount(); ++u)
    {
        if (pProjectTabView->GetPage(u)->GetName() == "IDSearchView")
            m_pSearchView = pProjectTabView->GetPage(u);
    }
    if (m_pSearchView && !m_pFilesTableView)
    {
        m_pFilesTableView = new FileSearchTableView(m_pSearchView, this);
        if (m_pSearchView->GetSizer() == nullptr)
            m_pSearchView->SetSizer(new wxBoxSizer(wxVERTICAL));
        m_pSearchView->GetSizer()->Add(m_pFilesTableView, 1, wxEXPAND);
        m_bInside = true;
    }
    if (pMainWindow != nullptr && !m_pWindow)
    {
        m_pWindow = new wxPopupWindow(pMainWindow, wxBORDER_NONE);
        m_pWindow->SetSizer(new wxBoxSizer(wxVERTICAL));
    }
}

void SearchController::setInterfaceId(int iInterfaceId)
{
    m_iInterfaceId = iInterfaceId;
}

void SearchController::searchFieldChange(wxSearchCtrl* pField)
{
    filterAndShowFilenames(pField != nullptr ? std::string(pField->GetValue().utf8_str()) : std::string());
}

void SearchController::searchFieldTextDidChange(PSearchField* pField)
{
    searchFieldChange(pField);
}

void SearchController::filterAndShowFilenames(const std::string& sText)
{
    m_sLastSearch = sText;
    readSearchOptions(m_bCaseSensitiveSearch, m_bOrderSearch);
    if (sText.empty())
    {
        hideSearchResults();
        m_bSpecialCaseAll = false;
        return;
    }
    m_bSpecialCaseAll = sText == "*";
    // After the field has placed its caret behind the typed "*".
    if (m_bSpecialCaseAll && m_pSearchField)
        m_pSearchField->CallAfter(
            [pField = m_pSearchField.get()]
            {
                if (pField->GetValue() == "*")
                    pField->SetSelection(0, 1);
            });
    refreshFilesInfo();
    const size_t uRowsBefore = m_pFilesArray->rowCount();
    m_pFilesArray->filter(*m_pFilesFilter, sText, m_bCaseSensitiveSearch, m_bOrderSearch);
    if (uRowsBefore > m_pFilesArray->rowCount())
    {
        reloadAndSelect();
        showSearchResults();
    }
    else
    {
        showSearchResults();
        reloadAndSelect();
    }
}

// The managed files are taken anew only when a project code came since the
// last take: every change to them reaches the window as one. A keystroke
// while they are being prepared ahead of it finishes that preparation and
// waits for it, so that it lists every file.
void SearchController::refreshFilesInfo()
{
    const bool bCounted = static_cast<bool>(m_fnProjectCodeCount);
    const unsigned long ulCount = bCounted ? m_fnProjectCodeCount() : 0;
    if (bCounted && m_pBuilding != nullptr && m_pBuilding->ulAtCount == ulCount)
    {
        adoptBuilt();
        return;
    }
    if (bCounted && !isPreparing() && m_bFilesTaken && ulCount == m_ulTakenAtCount)
        return;
    m_prepareTimer.Stop();
    if (!bCounted || m_pTaking == nullptr || m_pTaking->ulAtCount != ulCount)
    {
        dropPreparation();
        m_pTaking = std::make_unique<STaking>();
        m_pTaking->ulAtCount = ulCount;
    }
    takeSomeNames(true);
    startBuilding();
    adoptBuilt();
}

void SearchController::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!m_fnProjectCodeCount || m_prepareTimer.IsRunning() || m_pTaking != nullptr)
        return;
    const unsigned long ulCount = m_fnProjectCodeCount();
    if (m_pBuilding != nullptr ? m_pBuilding->ulAtCount == ulCount : m_bFilesTaken && ulCount == m_ulTakenAtCount)
        return;
    m_ulPrepareAtCount = ulCount;
    m_prepareTimer.StartOnce(kPreparePauseMs);
}

// Once the codes have paused, and on each turn after, until every name is
// in: a code meanwhile may have changed the names, so the taking waits for
// the next pause and starts again.
void SearchController::OnPrepareTimer(wxTimerEvent&)
{
    const unsigned long ulCount = m_fnProjectCodeCount ? m_fnProjectCodeCount() : 0;
    if (ulCount != (m_pTaking != nullptr ? m_pTaking->ulAtCount : m_ulPrepareAtCount))
    {
        m_pTaking.reset();
        m_ulPrepareAtCount = ulCount;
        m_prepareTimer.StartOnce(kPreparePauseMs);
        return;
    }
    if (m_pTaking == nullptr)
    {
        if (m_pBuilding == nullptr && m_bFilesTaken && ulCount == m_ulTakenAtCount)
            return;
        dropPreparation();
        m_pTaking = std::make_unique<STaking>();
        m_pTaking->ulAtCount = ulCount;
    }
    if (takeSomeNames(false))
        startBuilding();
    else
        m_prepareTimer.StartOnce(kTakingGapMs);
}

// True once every name is in; else after about a turn's time, unless bAll.
bool SearchController::takeSomeNames(bool bAll)
{
    STaking& taking = *m_pTaking;
    const auto deadline = std::chrono::steady_clock::now() + kTakingTurn;
    while (!takeManagedFiles(taking.iAfterId, taking.vFiles, taking.mTimePaths, taking.fnDiskTime))
    {
        if (!bAll && std::chrono::steady_clock::now() > deadline)
            return false;
    }
    return true;
}

// The names taken go to the worker, which groups them, normalizes and sorts
// them into rows of their own, then hands those to this thread.
void SearchController::startBuilding()
{
    std::shared_ptr<STaking> pTaking(std::move(m_pTaking));
    auto pBuilding = std::make_shared<SBuilding>();
    pBuilding->ulAtCount = pTaking->ulAtCount;
    m_pBuilding = pBuilding;
    m_worker.post(
        [this, pBuilding, pTaking, wAlive = std::weak_ptr<char>(m_pAlive)]
        {
            Build(*pBuilding, *pTaking);
            {
                std::lock_guard<std::mutex> lock(pBuilding->mutex);
                pBuilding->bEnded = true;
            }
            pBuilding->ended.notify_all();
            MainThreadHop::Later(
                [this, wAlive, wBuilding = std::weak_ptr<SBuilding>(pBuilding)]
                {
                    const std::shared_ptr<SBuilding> pBuilt = wBuilding.lock();
                    if (wAlive.lock() == nullptr || pBuilt == nullptr || pBuilt != m_pBuilding)
                        return;
                    adoptBuilt();
                    // The rows shown were those of the names before.
                    if (m_bSearchTableActive && !m_sLastSearch.empty())
                        filterAndShowFilenames(m_sLastSearch);
                });
        });
}

void SearchController::Build(SBuilding& building, STaking& taking)
{
    for (SFileInfoExt& file : taking.vFiles)
    {
        if (building.bDrop)
            return;
        std::list<SFileInfoExt>& lSameName = building.files[file.sFileName];
        lSameName.push_back(std::move(file));
    }
    if (building.bDrop)
        return;
    auto pRows = std::make_unique<QuickSearchRows>();
    if (taking.fnDiskTime)
        pRows->build(building.files, taking.mTimePaths, std::move(taking.fnDiskTime));
    else
        pRows->build(building.files);
    building.pRows = std::move(pRows);
}

// Waits for the worker's rows, which replace the rows and names in use. The
// old ones are freed on the worker, which for a large site takes longer than
// a turn of the loop: the rows first, then the names they point into.
void SearchController::adoptBuilt()
{
    const std::shared_ptr<SBuilding> pBuilding = std::move(m_pBuilding);
    if (pBuilding == nullptr)
        return;
    {
        std::unique_lock<std::mutex> lock(pBuilding->mutex);
        pBuilding->ended.wait(lock, [&] { return pBuilding->bEnded; });
    }
    if (pBuilding->pRows == nullptr)
        return;
    auto pOld = std::make_shared<std::pair<FilesInfoMap, std::unique_ptr<QuickSearchRows>>>();
    pOld->first.swap(m_FilesInfo);
    pOld->second.swap(m_pFilesArray);
    m_pFilesArray.swap(pBuilding->pRows);
    m_FilesInfo.swap(pBuilding->files);
    m_worker.post([pOld = std::move(pOld)]() mutable { pOld->second.reset(); });
    m_bFilesTaken = true;
    m_ulTakenAtCount = pBuilding->ulAtCount;
}

void SearchController::dropPreparation()
{
    m_pTaking.reset();
    if (m_pBuilding != nullptr)
        m_pBuilding->bDrop = true;
    m_pBuilding.reset();
}

void SearchController::reloadAndSelect()
{
    if (!m_pFilesTableView)
        return;
    m_pFilesTableView->SetItemCount(m_pFilesArray->rowCount());
    m_pFilesTableView->SetSelection(rowAt(0) != nullptr && rowAt(0)->isFile() ? 0 : wxNOT_FOUND);
    m_pFilesTableView->ScrollToRow(0);
    m_pFilesTableView->Refresh();
}

// A project of many files would keep the window waiting for their disk
// times, which only newest first needs.
bool SearchController::takeManagedFiles(int& iAfterId, std::vector<SFileInfoExt>& vFiles,
                                        std::map<int, std::string>& mTimePaths, QuickSearchRows::DiskTime& fnDiskTime)
{
    const size_t uBefore = vFiles.size();
    if (!ProjectBinder::HasInstance() ||
        !ProjectBinder::GetThis()->GetManagedFileNamesAfter(iAfterId, kNamesPerPart, vFiles, mTimePaths))
        return true;
    fnDiskTime = [](const std::string& sPath) -> int64_t
    {
        struct stat st;
        return !sPath.empty() && stat(sPath.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_mtime) : 0;
    };
    if (vFiles.size() > uBefore)
        iAfterId = vFiles.back().iFileID;
    return vFiles.size() - uBefore < kNamesPerPart;
}

void SearchController::readSearchOptions(bool& bCaseSensitive, bool& bAlphabetical)
{
    if (!InterfaceBinder::HasInstance())
        return;
    InterfaceBinder::GetThis()->IsCaseSensitiveSearch(bCaseSensitive);
    InterfaceBinder::GetThis()->IsAlphabeticalOrderSearch(bAlphabetical);
}

void SearchController::showFile(int iFileId)
{
    if (ProjectBinder::HasInstance())
        ProjectBinder::GetThis()->OnShowFile(m_iInterfaceId, iFileId, true, true);
}

// ---------------------------------------------------------------- showing

void SearchController::showSearchResults()
{
    if (m_bInside)
        selectTab("IDSearchView");
    else
        placeOutsideWindow();
    m_bSearchTableActive = true;
}

void SearchController::hideSearchResults()
{
    if (m_bInside)
        selectTab("IDProjectTreeView");
    else if (m_pWindow)
        m_pWindow->Hide();
    m_bSearchTableActive = false;
}

void SearchController::selectTab(const wxString& sName)
{
    for (size_t u = 0; m_pProjectTabView && u < m_pProjectTabView->GetPageCount(); ++u)
    {
        if (m_pProjectTabView->GetPage(u)->GetName() == sName)
        {
            m_pProjectTabView->SetSelection(u);
            return;
        }
    }
}

// The pop-up hangs from one point above the top left of the panel's place, as
// wide as the panel and at most kMaxPopupRows rows high.
void SearchController::placeOutsideWindow()
{
    if (!m_pWindow || !m_pProjectTabView)
        return;
    const int iRows = std::min(kMaxPopupRows, numberOfRowsInTableView());
    const int iHeight = FileSearchTableView::kRowHeight * iRows + 1;
    const wxPoint origin = m_pProjectTabView->ClientToScreen(wxPoint(0, 0));
    int iWidth = m_pProjectTabView->GetSize().x - 1;
    if (iWidth < 1 && m_pSearchField)
        iWidth = m_pSearchField->GetSize().x;
    m_pWindow->SetSize(origin.x, origin.y - 1, std::max(iWidth, 1), iHeight);
    m_pWindow->Layout();
    if (!m_pWindow->IsShown())
        m_pWindow->Show();
}

void SearchController::setInside(bool bInside)
{
    if (bInside == m_bInside || !m_pFilesTableView)
        return;
    wxWindow* pTarget = bInside ? static_cast<wxWindow*>(m_pSearchView) : static_cast<wxWindow*>(m_pWindow);
    if (pTarget == nullptr)
        return;
    if (wxSizer* pOld = m_pFilesTableView->GetContainingSizer())
        pOld->Detach(m_pFilesTableView);
    m_pFilesTableView->Reparent(pTarget);
    pTarget->GetSizer()->Add(m_pFilesTableView, 1, wxEXPAND);
    pTarget->Layout();
    m_bInside = bInside;
}

void SearchController::projectViewCollapsed()
{
    hideSearchResults();
    setInside(false);
}

void SearchController::projectViewExpanded()
{
    hideSearchResults();
    setInside(true);
}

void SearchController::mainWindowMoved()
{
    if (m_bSearchTableActive && !m_bInside)
        hideSearchResults();
}

// ---------------------------------------------------------------- rows

const FileSearchItem* SearchController::rowAt(int iRow) const
{
    return iRow >= 0 ? m_pFilesArray->row(static_cast<size_t>(iRow)) : nullptr;
}

bool SearchController::tableViewShouldSelectRow(int iRow) const
{
    const FileSearchItem* pItem = rowAt(iRow);
    return pItem == nullptr || pItem->isFile();
}

wxBitmap SearchController::iconForRow(int iRow) const
{
    const FileSearchItem* pItem = rowAt(iRow);
    if (pItem == nullptr || !pItem->isFile() || !m_fnIconForPath)
        return wxBitmap();
    return m_fnIconForPath(pItem->m_sFilename, pItem->m_bIsModified, pItem->m_bIsReference, pItem->m_bIsLink,
                           pItem->m_bIsValid);
}

void SearchController::openFileAtRow(int iRow)
{
    const FileSearchItem* pItem = rowAt(iRow);
    if (pItem == nullptr)
        return;
    if (pItem->isFile())
        showFile(pItem->m_iItemId);
    if (!m_bInside)
        hideSearchResults();
}

void SearchController::tableClick(int iRow)
{
    openFileAtRow(iRow);
}

// The no-results row is never selected, not even by the keys.
void SearchController::moveSelection(int iDelta)
{
    if (!m_pFilesTableView)
        return;
    const int iRow = QuickSearchRows::movedRow(m_pFilesTableView->GetSelection(), iDelta, numberOfRowsInTableView());
    if (iRow < 0 || !rowAt(iRow)->isFile())
        return;
    m_pFilesTableView->SetSelection(iRow);
    m_pFilesTableView->ScrollToRow(static_cast<size_t>(iRow));
}

// ---------------------------------------------------------------- the field

bool SearchController::keyDownHandled(const wxKeyEvent& event)
{
    if (!m_bSearchTableActive)
        return false;
    const int iMacKey = MacKeys::FromWxKeyCode(event.GetKeyCode(), event.ShiftDown());
    const QuickSearchKeys::SAction action =
        QuickSearchKeys::Action(iMacKey, event.ShiftDown(), event.ControlDown(), event.AltDown());
    if (!action.bHandled)
        return false;
    if (action.bOpen)
        openFileAtRow(m_pFilesTableView ? m_pFilesTableView->GetSelection() : -1);
    else
        moveSelection(action.iDelta);
    return true;
}

void SearchController::searchFieldDidBecomeFirstResponder(PSearchField* pField)
{
    if (pField != nullptr)
        pField->CallAfter([pField] { pField->SelectAll(); });
    if (!(m_bSearchTableActive && m_bInside))
        filterAndShowFilenames(m_sLastSearch);
}

void SearchController::searchFieldDidResignFirstResponder(PSearchField*, ETextMovement eMovement)
{
    controlTextDidEndEditing(eMovement);
}

// The focus has left the field: only Return, or a table inside the panel,
// leaves the rows showing. A Tab that moved the focus found another view, so
// it hides them too.
void SearchController::controlTextDidEndEditing(ETextMovement eMovement)
{
    if (eMovement == ETM_Return || m_bInside)
        return;
    hideSearchResults();
}
