/*
 * Simulates an editor's markers and folds in memory, so that bookmark and block requests get
 * answers without a real document. Query reads and Command changes one marker table keyed by
 * handle. The views hold only caret and selection lines, so a marker added through one view is
 * found from the others too. A caller sets the caret or selection in mViews before sending a
 * request that depends on it, and results such as new handles come back through the record behind
 * pInput.
 */
#include "FakeEditorRequests.h"

#include "EditorRecords.h"
#include "SBlockInfo.h"

#include <algorithm>

namespace
{
// Values of SMarker::iNumber, which keep the two kinds apart when both sit on one line.
constexpr int kBookmark = 0;
constexpr int kBlock = 1;
} // namespace

int FakeEditorRequests::AddMarker(int iNumber, int iLine)
{
    // Handles count up from 1 and are not handed out again, so the handle of an erased marker
    // cannot come to mean a later one.
    const int iHandle = m_iNextHandle++;
    m_mMarkers[iHandle] = SMarker{iNumber, iLine};
    return iHandle;
}

int FakeEditorRequests::LineOf(int iHandle) const
{
    auto it = m_mMarkers.find(iHandle);
    return it == m_mMarkers.end() ? -1 : it->second.iLine;
}

std::vector<int> FakeEditorRequests::MarkedLines(int iNumber) const
{
    std::vector<int> vLines;
    for (const auto& marker : m_mMarkers)
        if (marker.second.iNumber == iNumber)
            vLines.push_back(marker.second.iLine);
    std::sort(vLines.begin(), vLines.end());
    return vLines;
}

int FakeEditorRequests::CountOf(EEM_TypeInfo eCode) const
{
    return static_cast<int>(std::count_if(m_vCommands.begin(), m_vCommands.end(),
                                          [&](const std::pair<EEM_TypeInfo, int>& command) { return command.first == eCode; }));
}

bool FakeEditorRequests::HasMarker(int iNumber, int iLine) const
{
    for (const auto& marker : m_mMarkers)
        if (marker.second.iNumber == iNumber && marker.second.iLine == iLine)
            return true;
    return false;
}

void FakeEditorRequests::DeleteMarker(int iNumber, int iLine)
{
    // Removes at most one marker, the match with the lowest handle, so a second one on the same
    // line stays. Returning right after the erase matters, because the loop would otherwise
    // advance an invalidated iterator.
    for (auto it = m_mMarkers.begin(); it != m_mMarkers.end(); ++it)
    {
        if (it->second.iNumber == iNumber && it->second.iLine == iLine)
        {
            m_mMarkers.erase(it);
            return;
        }
    }
}

bool FakeEditorRequests::Query(EEM_TypeInfo eCode, void* pInput, int& iNumber)
{
    // What pInput points to depends on the code. This pointer is dereferenced only in the
    // marker-handle cases; the two caret-line cases read a plain int editor id instead.
    const auto* pMarker = static_cast<const SEditorMarkerHandle*>(pInput);
    switch (eCode)
    {
    case EEM_IsBookmarkOnCaretLine:
    case EEM_IsBlockMarkerOnCaretLine:
        iNumber = HasMarker(eCode == EEM_IsBookmarkOnCaretLine ? kBookmark : kBlock,
                            mViews[*static_cast<const int*>(pInput)].iCaretLine)
                      ? 1
                      : 0;
        break;
    case EEM_IsMarkerOnCaretLine:
        // A lost handle has line -1, so the answer is 0 as long as the caret line is not negative.
        iNumber = LineOf(pMarker->iHandle) == mViews[pMarker->iEditorID].iCaretLine ? 1 : 0;
        break;
    case EEM_IsMarkerOnSelectionStart:
        iNumber = LineOf(pMarker->iHandle) == mViews[pMarker->iEditorID].iSelectionStart ? 1 : 0;
        break;
    case EEM_LineOfMarker:
        iNumber = LineOf(pMarker->iHandle);
        break;
    default:
        break;
    }
    // A code without a case also succeeds and leaves iNumber as the caller set it.
    return true;
}

bool FakeEditorRequests::Command(EEM_TypeInfo eCode, void* pInput, int iNumber)
{
    // Logged before the switch, so codes without a case are counted as well.
    m_vCommands.emplace_back(eCode, iNumber);
    switch (eCode)
    {
    case EEM_AddBookmarkOnCaretLine:
    {
        auto* pBookmark = static_cast<SEditorBookmarkOnCaret*>(pInput);
        // The line is written back first, so the caller receives both the caret line and the
        // handle of the marker placed there.
        pBookmark->iLine = mViews[pBookmark->iEditorID].iCaretLine;
        pBookmark->iHandle = AddMarker(kBookmark, pBookmark->iLine);
        pBookmark->sText = "";
        break;
    }
    case EEM_AddBookmarkOnLine:
    {
        auto* pBookmark = static_cast<SEditorBookmarkOnLine*>(pInput);
        pBookmark->iHandle = AddMarker(kBookmark, pBookmark->iLine);
        break;
    }
    case EEM_DeleteBookmarkOnCaretLine:
        DeleteMarker(kBookmark, mViews[static_cast<SEditorView*>(pInput)->iEditorID].iCaretLine);
        break;
    case EEM_DeleteBookmarkOnLine:
        DeleteMarker(kBookmark, static_cast<SEditorLine*>(pInput)->iLine);
        break;
    // The line comes in through iNumber and the new handle goes out through pInput.
    case EEM_AddBlockMarker:
        *static_cast<int*>(pInput) = AddMarker(kBlock, iNumber);
        break;
    case EEM_DeleteBlockMarker:
        DeleteMarker(kBlock, iNumber);
        break;
    case EEM_FoldSelection:
    case EEM_FoldBlock:
    case EEM_UnfoldBlock:
        FoldBlock(eCode, pInput);
        break;
    default:
        break;
    }
    return true;
}

// A block is valid when it starts on an existing line before its end line.
void FakeEditorRequests::FoldBlock(EEM_TypeInfo eCode, void* pInput)
{
    auto* pBlock = static_cast<SBlockInfo*>(pInput);
    // Only this code takes its range from the view; the other two use the lines already in the
    // record.
    if (eCode == EEM_FoldSelection)
    {
        const SView& view = mViews[pBlock->iEditorID];
        pBlock->iStartLine = view.iSelectionStart;
        pBlock->iEndLine = view.iSelectionEnd;
    }
    // Handled before the range check, so the markers go even when the record's lines are not a
    // valid block.
    if (eCode == EEM_UnfoldBlock)
    {
        LoseMarker(pBlock->iStartMarkerHandle);
        LoseMarker(pBlock->iEndMarkerHandle);
        vFolded.erase(std::remove(vFolded.begin(), vFolded.end(), std::make_pair(pBlock->iStartLine, pBlock->iEndLine)),
                      vFolded.end());
        return;
    }
    // A selection inside one line, such as 5 to 5, is refused, while 5 to 6 folds. Refusal is
    // reported by setting both lines to -1, since Command returns true either way.
    if (pBlock->iStartLine < 0 || pBlock->iStartLine >= pBlock->iEndLine)
    {
        // A refused selection has no markers to drop yet, as they are only added at the end.
        if (eCode == EEM_FoldBlock)
        {
            LoseMarker(pBlock->iStartMarkerHandle);
            LoseMarker(pBlock->iEndMarkerHandle);
        }
        pBlock->iStartLine = -1;
        pBlock->iEndLine = -1;
        return;
    }
    vFolded.emplace_back(pBlock->iStartLine, pBlock->iEndLine);
    if (eCode == EEM_FoldSelection)
    {
        pBlock->iStartMarkerHandle = AddMarker(kBlock, pBlock->iStartLine);
        pBlock->iEndMarkerHandle = AddMarker(kBlock, pBlock->iEndLine);
    }
}
