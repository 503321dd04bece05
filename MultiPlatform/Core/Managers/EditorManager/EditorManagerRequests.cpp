// The requests of the reference and helper managers: markers, user fold
// blocks and text insertion.
#include "EditorManager.h"

#include "SBlockInfo.h"
#include "ScintillaConstants.h"

namespace
{
// Scintilla marker numbers, which are also bit positions in a line's marker mask: bookmarks are
// bit value 1 and block markers bit value 2.
constexpr int kBookmarkMarker = 0;
constexpr int kBlockMarker = 1;

// A Scintilla fold level packs the depth into its low bits and flags above them. For 0x2401,
// Number gives 0x401 and Flags gives 0x2000, the header flag. Taking them apart lets the depth
// change without a carry into the flags.
int Number(long lLevel)
{
    return static_cast<int>(lLevel & SC_FOLDLEVELNUMBERMASK);
}

int Flags(long lLevel)
{
    return static_cast<int>(lLevel & ~SC_FOLDLEVELNUMBERMASK);
}
} // namespace

int EditorManager::CaretLine(int iEditorID)
{
    return static_cast<int>(Ask(iEditorID, SCI_LINEFROMPOSITION, Ask(iEditorID, SCI_GETCURRENTPOS)));
}

bool EditorManager::GetInfo(EEM_TypeInfo eCode, void* pInput, void*&, int& iNumber)
{
    if (!m_bInitialized)
        return false;
    // Every query's input begins with the editor id.
    const int* pEditorID = static_cast<const int*>(pInput);
    // The same pointer is read in two ways. The handle may be touched just in the marker cases
    // below, since the bookmark queries read no more than the leading id.
    const auto* pMarker = static_cast<const SEditorMarkerHandle*>(pInput);
    // A null input leaves iNumber as it was and still returns true. QueryWhileLoading gets its
    // turn first, and a query it has answered does not reach the component.
    if (pInput == nullptr || QueryWhileLoading(eCode, pInput, iNumber))
        return true;
    switch (eCode)
    {
    case EEM_IsBookmarkOnCaretLine:
    case EEM_IsBlockMarkerOnCaretLine:
    {
        // The component returns all of a line's markers as one mask. A line with both kinds
        // answers 3, and 3 & 2 is not zero, so the block query gives 1.
        const int iMask = 1 << (eCode == EEM_IsBookmarkOnCaretLine ? kBookmarkMarker : kBlockMarker);
        iNumber = (Ask(*pEditorID, SCI_MARKERGET, CaretLine(*pEditorID)) & iMask) != 0 ? 1 : 0;
        break;
    }
    case EEM_IsMarkerOnCaretLine:
    case EEM_IsMarkerOnSelectionStart:
    {
        // The two codes differ just in the position they start from. The marker's present line is
        // looked up by handle, because lines move with edits while the handle stays.
        const long lPosition =
            Ask(pMarker->iEditorID, eCode == EEM_IsMarkerOnCaretLine ? SCI_GETCURRENTPOS : SCI_GETSELECTIONSTART);
        const long lLine = Ask(pMarker->iEditorID, SCI_LINEFROMPOSITION, lPosition);
        iNumber = Ask(pMarker->iEditorID, SCI_MARKERLINEFROMHANDLE, pMarker->iHandle) == lLine ? 1 : 0;
        break;
    }
    case EEM_LineOfMarker:
        // The component answers -1 when the handle no longer exists, and that is passed on as the
        // line.
        iNumber = static_cast<int>(Ask(pMarker->iEditorID, SCI_MARKERLINEFROMHANDLE, pMarker->iHandle));
        break;
    default:
        break;
    }
    return true;
}

// Commands write their results into the structure behind pInput. Codes not listed here go on to
// SetBlockInfo, which ignores those it does not know, so true does not mean that something was
// done.
bool EditorManager::SetInfo(EEM_TypeInfo eCode, void* pInput, int iNumber)
{
    if (!m_bInitialized)
        return false;
    if (CommandWhileLoading(eCode, pInput, iNumber))
        return true;
    switch (eCode)
    {
    case EEM_AddBookmarkOnCaretLine:
        if (auto* pBookmark = static_cast<SEditorBookmarkOnCaret*>(pInput))
        {
            // The line has to be stored before the marker is added, as the next call reads it from
            // the structure. Line and handle both go back to the caller.
            pBookmark->iLine = CaretLine(pBookmark->iEditorID);
            pBookmark->iHandle =
                static_cast<int>(Ask(pBookmark->iEditorID, SCI_MARKERADD, pBookmark->iLine, kBookmarkMarker));
            pBookmark->sText = "";
        }
        break;
    case EEM_AddBookmarkOnLine:
        if (auto* pBookmark = static_cast<SEditorBookmarkOnLine*>(pInput))
            pBookmark->iHandle =
                static_cast<int>(Ask(pBookmark->iEditorID, SCI_MARKERADD, pBookmark->iLine, kBookmarkMarker));
        break;
    case EEM_DeleteBookmarkOnCaretLine:
        if (auto* pView = static_cast<SEditorView*>(pInput))
            Ask(pView->iEditorID, SCI_MARKERDELETE, CaretLine(pView->iEditorID), kBookmarkMarker);
        break;
    case EEM_DeleteBookmarkOnLine:
        if (auto* pLine = static_cast<SEditorLine*>(pInput))
            Ask(pLine->iEditorID, SCI_MARKERDELETE, pLine->iLine, kBookmarkMarker);
        break;
    case EEM_GoToBookmark:
        if (auto* pMarker = static_cast<SEditorMarkerHandle*>(pInput))
            GoToBookmark(*pMarker);
        break;
    default:
        SetBlockInfo(eCode, pInput, iNumber);
        break;
    }
    return true;
}

void EditorManager::SetBlockInfo(EEM_TypeInfo eCode, void* pInput, int iNumber)
{
    // The cast fits the fold codes alone. EEM_AddBlockMarker reads the same pointer as an int for
    // the new handle, and EEM_InsertTextAndSetPos as a C string, so pBlock must not be used there.
    auto* pBlock = static_cast<SBlockInfo*>(pInput);
    switch (eCode)
    {
    case EEM_FoldSelection:
        if (pBlock != nullptr)
        {
            const int iEditorID = pBlock->iEditorID;
            // The block spans the lines touched by the selection. A selection inside one line
            // gives equal start and end, which BlockIsValid refuses, and both lines come back as
            // -1.
            pBlock->iStartLine =
                static_cast<int>(Ask(iEditorID, SCI_LINEFROMPOSITION, Ask(iEditorID, SCI_GETSELECTIONSTART)));
            pBlock->iEndLine = static_cast<int>(Ask(iEditorID, SCI_LINEFROMPOSITION, Ask(iEditorID, SCI_GETSELECTIONEND)));
            ToggleFold(true, pBlock, true);
        }
        break;
    case EEM_AddBlockMarker:
        // iNumber is the line here, and the active view is used because the input carries no
        // editor id.
        if (pInput != nullptr)
            *static_cast<int*>(pInput) = static_cast<int>(Ask(m_iActiveEditorId, SCI_MARKERADD, iNumber, kBlockMarker));
        break;
    case EEM_FoldBlock:
        ToggleFold(true, pBlock, false);
        break;
    case EEM_UnfoldBlock:
        ToggleFold(false, pBlock, false);
        break;
    case EEM_DeleteBlockMarker:
        Ask(m_iActiveEditorId, SCI_MARKERDELETE, iNumber, kBlockMarker);
        break;
    case EEM_Colourise:
        // Here iNumber is the editor id; the range 0 to -1 means the whole document.
        Ask(iNumber, SCI_COLOURISE, 0, -1);
        break;
    case EEM_InsertTextAndSetPos:
        if (pInput != nullptr)
            InsertTextAndSetPos(static_cast<const char*>(pInput), iNumber);
        break;
    default:
        break;
    }
}

bool EditorManager::GoToBookmark(const SEditorMarkerHandle& rMarker)
{
    int iEditorID = rMarker.iEditorID;
    Refresh(EEM_FocusEditor, &iEditorID);
    const long lLine = Ask(iEditorID, SCI_MARKERLINEFROMHANDLE, rMarker.iHandle);
    Ask(iEditorID, SCI_GOTOLINE, lLine);
    GoToLineNotFocus(iEditorID, static_cast<int>(lLine) - 2);
    // The whole line, its end included, is selected.
    Ask(iEditorID, SCI_SETANCHOR, Ask(iEditorID, SCI_POSITIONFROMLINE, lLine) + Ask(iEditorID, SCI_LINELENGTH, lLine));
    return true;
}

bool EditorManager::GoToLineNotFocus(int iEditorID, int iLine)
{
    if (!m_bInitialized)
        return false;
    // While a page loads the line is just noted in its load record, and no scroll message is sent.
    if (SLoading* pLoading = LoadOf(iEditorID))
    {
        pLoading->lFirstLine = iLine;
        return true;
    }
    // The component scrolls by display lines, which differ from document lines where folds hide or
    // wrapping splits lines; hence the conversion.
    Ask(iEditorID, SCI_SETFIRSTVISIBLELINE, Ask(iEditorID, SCI_VISIBLEFROMDOCLINE, iLine));
    return true;
}

bool EditorManager::LinesInDocument(int iEditorID, int iStart, int iEnd)
{
    const long lLines = Ask(iEditorID, SCI_GETLINECOUNT);
    // Lines count from 0, so ten lines allow 0 to 9. A count of -1 lets nothing pass.
    return iStart >= 0 && iEnd >= 0 && iStart < lLines && iEnd < lLines;
}

// A block can be folded when it has at least two lines, starts and ends at the same depth and does
// not drop below it in between. Depths 5, 6, 5 pass; 5, 4, 5 fail, since the block would cut
// through an enclosing fold.
bool EditorManager::BlockIsValid(int iEditorID, int iStart, int iEnd)
{
    if (iStart >= iEnd || !LinesInDocument(iEditorID, iStart, iEnd))
        return false;
    const long lStartLevel = Ask(iEditorID, SCI_GETFOLDLEVEL, iStart);
    // A line that already heads a fold cannot head a second one: unfolding clears the header flag
    // and would destroy the first.
    if ((lStartLevel & SC_FOLDLEVELHEADERFLAG) != 0)
        return false;
    const int iNumber = Number(lStartLevel);
    if (Number(Ask(iEditorID, SCI_GETFOLDLEVEL, iEnd)) != iNumber)
        return false;
    for (int iLine = iStart + 1; iLine <= iEnd; ++iLine)
        if (Number(Ask(iEditorID, SCI_GETFOLDLEVEL, iLine)) < iNumber)
            return false;
    return true;
}

bool EditorManager::ToggleFold(bool bAdd, SBlockInfo* pBlock, bool bWithMarkers)
{
    if (!m_bInitialized || pBlock == nullptr)
        return false;
    // A page still loading is folded once its text is whole.
    if (LoadOf(pBlock->iEditorID) != nullptr)
        return true;
    const int iEditorID = pBlock->iEditorID;
    const int iStart = pBlock->iStartLine;
    const int iEnd = pBlock->iEndLine;
    if (bAdd && !BlockIsValid(iEditorID, iStart, iEnd))
    {
        // Without bWithMarkers the block brings handles from earlier, so its markers are taken
        // away with it. A new block has none yet. The -1 lines tell the caller that the block is
        // gone.
        if (!bWithMarkers)
        {
            Ask(iEditorID, SCI_MARKERDELETEHANDLE, pBlock->iStartMarkerHandle);
            Ask(iEditorID, SCI_MARKERDELETEHANDLE, pBlock->iEndMarkerHandle);
        }
        pBlock->iStartLine = -1;
        pBlock->iEndLine = -1;
        return false;
    }
    // A block reaching outside the document changes nothing.
    if (!bAdd && (iStart >= iEnd || !LinesInDocument(iEditorID, iStart, iEnd)))
        return false;
    const long lStartLevel = Ask(iEditorID, SCI_GETFOLDLEVEL, iStart);
    const int iShift = bAdd ? 1 : -1;
    // The start line keeps its depth and gains or loses the header flag. Its other flags are not
    // kept, while the lines below keep theirs. Folding three lines at 0x400 gives 0x2400, 0x401,
    // 0x401; unfolding shifts by -1 and restores 0x400 for all three.
    Ask(iEditorID, SCI_SETFOLDLEVEL, iStart, bAdd ? (Number(lStartLevel) | SC_FOLDLEVELHEADERFLAG) : Number(lStartLevel));
    for (int iLine = iStart + 1; iLine <= iEnd; ++iLine)
    {
        const long lLevel = Ask(iEditorID, SCI_GETFOLDLEVEL, iLine);
        Ask(iEditorID, SCI_SETFOLDLEVEL, iLine, Flags(lLevel) | (Number(lLevel) + iShift));
    }
    if (bAdd && bWithMarkers)
    {
        // The handles are stored in the block because they are what a later unfold deletes the
        // markers by.
        pBlock->iStartMarkerHandle = static_cast<int>(Ask(iEditorID, SCI_MARKERADD, iStart, kBlockMarker));
        pBlock->iEndMarkerHandle = static_cast<int>(Ask(iEditorID, SCI_MARKERADD, iEnd, kBlockMarker));
    }
    if (!bAdd)
    {
        Ask(iEditorID, SCI_MARKERDELETEHANDLE, pBlock->iStartMarkerHandle);
        Ask(iEditorID, SCI_MARKERDELETEHANDLE, pBlock->iEndMarkerHandle);
    }
    return true;
}

bool EditorManager::InsertTextAndSetPos(const std::string& sText, int iOffset)
{
    // An active id of -1 means that no view is active.
    if (!m_bInitialized || m_iActiveEditorId == -1)
        return false;
    InsertAtCaret(m_iActiveEditorId, sText, iOffset);
    return true;
}
