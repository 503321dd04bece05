// Long pages made documents on a worker: the placeholder a view shows
// meanwhile, what is put on the page while it loads, and the swap.
#include "EditorManager.h"

#include "Text/TextBuffer.h"

#include "EditorRecords.h"
#include "MainThreadHop.h"
#include "SBlockInfo.h"
#include "ScintillaConstants.h"

#include <algorithm>

namespace
{
// The reference manager's markers.
constexpr int kBookmarks = 0;
constexpr int kBlockBoundaries = 1;

bool IsLoaderOrDocument(long lDocument)
{
    return lDocument != 0 && lDocument != -1;
}

// The component's line ends: CR, LF and CR LF.
bool EndsLine(const std::string& sText, size_t uAt)
{
    return sText[uAt] == '\n' || (sText[uAt] == '\r' && (uAt + 1 == sText.size() || sText[uAt + 1] != '\n'));
}

long StartOfLine(const std::string& sText, int iLine)
{
    size_t uAt = 0;
    for (int i = 0; i < iLine && uAt < sText.size(); ++uAt)
        i += EndsLine(sText, uAt);
    return static_cast<long>(uAt);
}
} // namespace

// The view shows its new empty document, read-only, until the worker's is
// whole; then a later turn of the loop swaps it in.
bool EditorManager::StartLoad(int iEditorID, const std::string& sText, bool bReadOnlyAfter)
{
    if (sText.size() <= DocumentLoad::kBackgroundBytes || !MainThreadHop::IsMainThread())
        return false;
    const long lPlaceholder = Ask(iEditorID, SCI_GETDOCPOINTER);
    if (!IsLoaderOrDocument(lPlaceholder))
        return false;
    std::unique_ptr<DocumentLoad> pLoad = DocumentLoad::TakePrepared(sText);
    if (pLoad == nullptr)
    {
        const long lLoader = Ask(iEditorID, SCI_CREATELOADER, static_cast<long>(TextBuffer::WithRoomToGrow(sText.size())));
        if (!IsLoaderOrDocument(lLoader))
            return false;
        pLoad = std::make_unique<DocumentLoad>(lLoader, sText);
    }
    auto pLoading = std::make_shared<SLoading>();
    pLoading->iEditorID = iEditorID;
    pLoading->lPlaceholder = lPlaceholder;
    pLoading->bReadOnlyAfter = bReadOnlyAfter;
    const bool bBegun = pLoad->Started();
    pLoading->pLoad = std::move(pLoad);
    m_mapLoads[iEditorID] = pLoading;
    // Text put into the placeholder is announced before it goes in, so that
    // it can be kept for the whole page.
    Ask(iEditorID, SCI_SETMODEVENTMASK, SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT | SC_MOD_INSERTCHECK);
    // The report may come when the manager, or the load, is gone.
    std::weak_ptr<EditorManager*> wManager = m_pSelf;
    std::weak_ptr<SLoading> wLoading = pLoading;
    auto fnDone = [wManager, wLoading] { MainThreadHop::Later([wManager, wLoading] { OnLoaded(wManager, wLoading); }); };
    if (bBegun)
        pLoading->pLoad->WhenDone(fnDone);
    else
        pLoading->pLoad->Start(fnDone);
    return true;
}

void EditorManager::OnLoaded(const std::weak_ptr<EditorManager*>& wManager, const std::weak_ptr<SLoading>& wLoading)
{
    std::shared_ptr<EditorManager*> pManager = wManager.lock();
    std::shared_ptr<SLoading> pLoading = wLoading.lock();
    if (pManager == nullptr || pLoading == nullptr)
        return;
    EditorManager& manager = **pManager;
    if (manager.LoadOf(pLoading->iEditorID) == pLoading.get())
        manager.FinishLoad(pLoading->iEditorID);
}

EditorManager::SLoading* EditorManager::LoadOf(int iEditorID)
{
    auto it = m_mapLoads.find(iEditorID);
    return it == m_mapLoads.end() ? nullptr : it->second.get();
}

std::shared_ptr<EditorManager::SLoading> EditorManager::TakeLoad(int iEditorID)
{
    auto it = m_mapLoads.find(iEditorID);
    if (it == m_mapLoads.end())
        return nullptr;
    std::shared_ptr<SLoading> pLoading = it->second;
    m_mapLoads.erase(it);
    // The view shows another document by now: what was loaded is dropped.
    if (Ask(iEditorID, SCI_GETDOCPOINTER) != pLoading->lPlaceholder)
        return nullptr;
    return pLoading;
}

// The text is wanted whole now: waits for the worker (at once when it has
// reported) and swaps its document in.
void EditorManager::FinishLoad(int iEditorID)
{
    std::shared_ptr<SLoading> pLoading = TakeLoad(iEditorID);
    if (pLoading == nullptr)
        return;
    const long lDocument = pLoading->pLoad->TakeDocument();
    if (lDocument == 0)
    {
        Ask(iEditorID, SCI_SETREADONLY, 0);
        LoadText(iEditorID, pLoading->pLoad->Text());
    }
    else
    {
        Ask(iEditorID, SCI_SETDOCPOINTER, 0, lDocument);
        Ask(iEditorID, SCI_RELEASEDOCUMENT, 0, lDocument);
    }
    SetUpLoaded(iEditorID, *pLoading);
    m_pNeighbours->OnWholeTextShown(iEditorID);
}

// A document new to the view takes the view's settings and the page's
// language; nothing of the load is in its history. The view goes where it
// was asked to go while the text was loading, and gets what was put on the
// page meanwhile.
void EditorManager::SetUpLoaded(int iEditorID, SLoading& loading)
{
    InitNewEditor(iEditorID);
    RefreshCommonSetts(iEditorID);
    const SEditorInfo* pView = FindView(iEditorID);
    if (pView != nullptr)
        SetLangId(iEditorID, pView->iLangID);
    Ask(iEditorID, SCI_SETREADONLY, loading.bReadOnlyAfter);
    Ask(iEditorID, SCI_SETUNDOCOLLECTION, 1);
    Ask(iEditorID, SCI_EMPTYUNDOBUFFER);
    Ask(iEditorID, SCI_SETSAVEPOINT);
    FitLineNumberMargin(iEditorID);
    GoToLineNotFocus(iEditorID, static_cast<int>(loading.lFirstLine));
    GoToPosition(iEditorID, static_cast<int>(loading.lCaret));
    ApplyPending(iEditorID, loading);
}

// Bookmarks and fold blocks are the reference manager's: it puts them back
// itself, with handles of the whole text. Text put in meanwhile goes in at
// the caret, in order, as typed keys would.
void EditorManager::ApplyPending(int iEditorID, const SLoading& loading)
{
    for (const SPendingMark& mark : loading.vMarks)
        if (mark.iMarker != kBookmarks && mark.iMarker != kBlockBoundaries)
            Ask(iEditorID, SCI_MARKERADD, mark.iLine, mark.iMarker);
    if (m_pfnReferenceCommand != nullptr && FindView(iEditorID) != nullptr)
    {
        int iFileID = FindView(iEditorID)->iFileID;
        m_pfnReferenceCommand(m_pUserParam, ERM_ViewLoaded, &iFileID, iEditorID);
    }
    for (const SPendingInsert& insert : loading.vInserts)
    {
        const long lCaret = Ask(iEditorID, SCI_GETCURRENTPOS);
        Ask(iEditorID, SCI_INSERTTEXT, lCaret, reinterpret_cast<long>(insert.sText.c_str()));
        Ask(iEditorID, SCI_GOTOPOS, lCaret + insert.lCaretOffset);
    }
}

// The load is dropped with the text it was for.
void EditorManager::EndLoad(int iEditorID)
{
    auto it = m_mapLoads.find(iEditorID);
    if (it == m_mapLoads.end())
        return;
    const bool bReadOnly = it->second->bReadOnlyAfter;
    m_mapLoads.erase(it);
    Ask(iEditorID, SCI_SETMODEVENTMASK, SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT);
    Ask(iEditorID, SCI_SETREADONLY, bReadOnly);
}

// A page still loading that its view leaves for another file is dropped,
// not waited for: the worker stops at its next piece, nothing of the empty
// placeholder is kept for the file, and the page loads again when shown.
// Text put in meanwhile is kept by finishing the load instead.
void EditorManager::LeaveLoad(int iEditorID, int iNextFileID)
{
    const SLoading* pLoading = LoadOf(iEditorID);
    if (pLoading == nullptr || pLoading->iFileID == iNextFileID || !pLoading->vInserts.empty())
        return;
    EndLoad(iEditorID);
    if (SEditorInfo* pView = FindView(iEditorID))
        pView->iFileID = -1;
}

bool EditorManager::OnInputWhileLoading(int iEditorID)
{
    return m_bInitialized && LoadOf(iEditorID) != nullptr;
}

// A paste, a drop or a completion into a page still loading: the
// placeholder lets the text through to be announced, and keeps none of it.
bool EditorManager::OnModifyAttemptReadOnly(int iEditorID)
{
    const SLoading* pLoading = m_bInitialized ? LoadOf(iEditorID) : nullptr;
    if (pLoading == nullptr || pLoading->bReadOnlyAfter)
        return false;
    Ask(iEditorID, SCI_SETREADONLY, 0);
    return true;
}

bool EditorManager::OnInsertWhileLoading(int iEditorID, const std::string& sText)
{
    if (!m_bInitialized || LoadOf(iEditorID) == nullptr)
        return false;
    Ask(iEditorID, SCI_SETREADONLY, 1);
    return InsertWhileLoading(iEditorID, sText, static_cast<long>(sText.size()));
}

bool EditorManager::InsertWhileLoading(int iEditorID, const std::string& sText, long lCaretOffset)
{
    SLoading* pLoading = LoadOf(iEditorID);
    if (pLoading == nullptr)
        return false;
    if (!pLoading->bReadOnlyAfter && !sText.empty())
        pLoading->vInserts.push_back(SPendingInsert{sText, lCaretOffset});
    return true;
}

int EditorManager::LoadingLine(const SLoading& loading, long lPosition) const
{
    const std::string& sText = loading.pLoad->Text();
    const size_t uEnd = std::min(sText.size(), static_cast<size_t>(std::max(0L, lPosition)));
    int iLine = 0;
    for (size_t uAt = 0; uAt < uEnd; ++uAt)
        iLine += EndsLine(sText, uAt);
    return iLine;
}

int EditorManager::PendingMarkLine(const SLoading& loading, int iHandle) const
{
    for (const SPendingMark& mark : loading.vMarks)
        if (mark.iHandle == iHandle)
            return mark.iLine;
    return -1;
}

int EditorManager::PendingMarkerMask(const SLoading& loading, int iLine) const
{
    int iMask = 0;
    for (const SPendingMark& mark : loading.vMarks)
        if (mark.iLine == iLine)
            iMask |= 1 << mark.iMarker;
    return iMask;
}

int EditorManager::AddPendingMark(SLoading& loading, int iLine, int iMarker)
{
    if (iLine < 0)
        return -1;
    const int iHandle = loading.iNextHandle--;
    loading.vMarks.push_back(SPendingMark{iHandle, iLine, iMarker});
    return iHandle;
}

// By line and marker, or by handle when one is given.
void EditorManager::DeletePendingMarks(SLoading& loading, int iLine, int iMarker, int iHandle)
{
    auto& vMarks = loading.vMarks;
    vMarks.erase(std::remove_if(vMarks.begin(), vMarks.end(),
                                [&](const SPendingMark& mark)
                                {
                                    return iHandle != 0 ? mark.iHandle == iHandle
                                                        : mark.iLine == iLine && (iMarker < 0 || mark.iMarker == iMarker);
                                }),
                 vMarks.end());
}

// The queries of the reference manager answered from the marks kept for a
// page still loading; false when the view is not loading.
bool EditorManager::QueryWhileLoading(EEM_TypeInfo eCode, void* pInput, int& iNumber)
{
    const SLoading* pLoading = LoadOf(*static_cast<const int*>(pInput));
    if (pLoading == nullptr)
        return false;
    const int iCaretLine = LoadingLine(*pLoading, pLoading->lCaret);
    const auto* pMarker = static_cast<const SEditorMarkerHandle*>(pInput);
    switch (eCode)
    {
    case EEM_IsBookmarkOnCaretLine:
    case EEM_IsBlockMarkerOnCaretLine:
    {
        const int iMarker = eCode == EEM_IsBookmarkOnCaretLine ? kBookmarks : kBlockBoundaries;
        iNumber = (PendingMarkerMask(*pLoading, iCaretLine) >> iMarker) & 1;
        break;
    }
    // Nothing can be selected meanwhile: the selection starts at the caret.
    case EEM_IsMarkerOnCaretLine:
    case EEM_IsMarkerOnSelectionStart:
        iNumber = PendingMarkLine(*pLoading, pMarker->iHandle) == iCaretLine ? 1 : 0;
        break;
    case EEM_LineOfMarker:
        iNumber = PendingMarkLine(*pLoading, pMarker->iHandle);
        break;
    default:
        break;
    }
    return true;
}

// The commands of the reference manager on a page still loading; false
// when the view they name is not loading.
bool EditorManager::CommandWhileLoading(EEM_TypeInfo eCode, void* pInput, int iNumber)
{
    int iEditorID = -1;
    switch (eCode)
    {
    case EEM_AddBlockMarker:
    case EEM_DeleteBlockMarker: iEditorID = m_iActiveEditorId; break;
    case EEM_FoldSelection:
    case EEM_FoldBlock:
    case EEM_UnfoldBlock: iEditorID = pInput != nullptr ? static_cast<const SBlockInfo*>(pInput)->iEditorID : -1; break;
    case EEM_Colourise: iEditorID = iNumber; break;
    // Text inserted for the helper manager waits on its own.
    case EEM_InsertTextAndSetPos: break;
    default: iEditorID = pInput != nullptr ? *static_cast<const int*>(pInput) : -1; break;
    }
    SLoading* pLoading = LoadOf(iEditorID);
    if (pLoading == nullptr || (pInput == nullptr && eCode != EEM_DeleteBlockMarker && eCode != EEM_Colourise))
        return pLoading != nullptr;
    const int iCaretLine = LoadingLine(*pLoading, pLoading->lCaret);
    switch (eCode)
    {
    case EEM_AddBookmarkOnCaretLine:
    {
        auto* pBookmark = static_cast<SEditorBookmarkOnCaret*>(pInput);
        pBookmark->iLine = iCaretLine;
        pBookmark->iHandle = AddPendingMark(*pLoading, iCaretLine, kBookmarks);
        pBookmark->sText = "";
        break;
    }
    case EEM_AddBookmarkOnLine:
    {
        auto* pBookmark = static_cast<SEditorBookmarkOnLine*>(pInput);
        pBookmark->iHandle = AddPendingMark(*pLoading, pBookmark->iLine, kBookmarks);
        break;
    }
    case EEM_DeleteBookmarkOnCaretLine: DeletePendingMarks(*pLoading, iCaretLine, kBookmarks); break;
    case EEM_DeleteBookmarkOnLine:
        DeletePendingMarks(*pLoading, static_cast<SEditorLine*>(pInput)->iLine, kBookmarks);
        break;
    case EEM_GoToBookmark:
    {
        Refresh(EEM_FocusEditor, &iEditorID);
        const int iLine = PendingMarkLine(*pLoading, static_cast<SEditorMarkerHandle*>(pInput)->iHandle);
        if (iLine >= 0)
        {
            pLoading->lCaret = StartOfLine(pLoading->pLoad->Text(), iLine);
            pLoading->lFirstLine = std::max(0, iLine - 2);
        }
        break;
    }
    // An empty selection makes no block.
    case EEM_FoldSelection:
    {
        auto* pBlock = static_cast<SBlockInfo*>(pInput);
        pBlock->iStartLine = -1;
        pBlock->iEndLine = -1;
        break;
    }
    case EEM_AddBlockMarker: *static_cast<int*>(pInput) = AddPendingMark(*pLoading, iNumber, kBlockBoundaries); break;
    case EEM_DeleteBlockMarker: DeletePendingMarks(*pLoading, iNumber, kBlockBoundaries); break;
    // Blocks are folded, and the page styled, once its text is whole.
    default: break;
    }
    return true;
}
