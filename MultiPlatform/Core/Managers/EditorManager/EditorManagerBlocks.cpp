// Indenting and unindenting the selected lines or a rectangle, and moving the
// selected lines past their neighbour while user fold blocks follow.
#include "EditorManager.h"

#include "SBlockInfo.h"
#include "ScintillaConstants.h"

#include <algorithm>

namespace
{
// Shifts the active editor's selection sideways by an indent step or vertically by one line. A
// sideways move depends on the selection's shape: whole lines get a new indentation, while a
// rectangle gains tabs or loses blanks at its left column. A vertical move carries the
// neighbouring line over to the other side of the selected ones. The fold block touching that
// neighbour is looked up before the text changes, while its line numbers still hold, and is
// corrected afterwards. The edits of a move form one undo step, and the selection is set again at
// the end so that the command can be repeated.
constexpr int kIndentStep = 4;
// Must agree with the kMarkers table, where marker 1 has an empty symbol: it follows a line
// through its handle without drawing anything.
constexpr int kBlockMarker = 1;

bool IsBlank(long lChar)
{
    return lChar == '\t' || lChar == '\n' || lChar == '\r' || lChar == ' ';
}
} // namespace

void EditorManager::SelectedLines(int iEditorID, int& iFirst, int& iLast)
{
    const long lEnd = Ask(iEditorID, SCI_GETSELECTIONEND);
    iFirst = static_cast<int>(Ask(iEditorID, SCI_LINEFROMPOSITION, Ask(iEditorID, SCI_GETSELECTIONSTART)));
    iLast = static_cast<int>(Ask(iEditorID, SCI_LINEFROMPOSITION, lEnd));
    // A selection ending at a line's start leaves that line out; a bare caret
    // there still names its own line.
    if (iLast > iFirst && lEnd == Ask(iEditorID, SCI_POSITIONFROMLINE, iLast))
        --iLast;
    // A collapsed fold header at the end brings its hidden lines along, otherwise it would be
    // moved or indented without them.
    if ((Ask(iEditorID, SCI_GETFOLDLEVEL, iLast) & SC_FOLDLEVELHEADERFLAG) != 0 && Ask(iEditorID, SCI_GETFOLDEXPANDED, iLast) == 0)
        iLast = static_cast<int>(Ask(iEditorID, SCI_GETLASTCHILD, iLast, -1));
}

// The selection includes the line end of iLast and so stops at the start of the next line, which
// SelectedLines leaves out again when the command is repeated.
void EditorManager::SelectLines(int iEditorID, int iFirst, int iLast)
{
    Ask(iEditorID, SCI_SETSEL, Ask(iEditorID, SCI_POSITIONFROMLINE, iFirst),
        Ask(iEditorID, SCI_POSITIONFROMLINE, iLast) + Ask(iEditorID, SCI_LINELENGTH, iLast));
}

bool EditorManager::IndentLines(int iEditorID, int iDelta)
{
    int iFirst = 0;
    int iLast = 0;
    SelectedLines(iEditorID, iFirst, iLast);
    Ask(iEditorID, SCI_BEGINUNDOACTION);
    for (int iLine = iFirst; iLine <= iLast; ++iLine)
    {
        const long lIndent = Ask(iEditorID, SCI_GETLINEINDENTATION, iLine);
        // The floor at zero lets shallow lines take part: with a delta of -4, an indentation of 6
        // becomes 2 and one of 2 becomes 0.
        Ask(iEditorID, SCI_SETLINEINDENTATION, iLine, std::max(lIndent + iDelta, 0L));
    }
    SelectLines(iEditorID, iFirst, iLast);
    Ask(iEditorID, SCI_ENDUNDOACTION);
    return true;
}

// Inserts a tab at the rectangle's left column on each line. Where a line is too short,
// SCI_FINDCOLUMN answers with its end, and the tab goes there.
bool EditorManager::IndentRectangle(int iEditorID)
{
    const long lStart = Ask(iEditorID, SCI_GETSELECTIONSTART);
    const long lEnd = Ask(iEditorID, SCI_GETSELECTIONEND);
    const long lFirst = Ask(iEditorID, SCI_LINEFROMPOSITION, lStart);
    const long lLast = Ask(iEditorID, SCI_LINEFROMPOSITION, lEnd);
    const long lColumn = Ask(iEditorID, SCI_GETCOLUMN, lStart);
    const long lWidth = Ask(iEditorID, SCI_GETCOLUMN, lEnd) - lColumn;
    Ask(iEditorID, SCI_BEGINUNDOACTION);
    for (long lLine = lFirst; lLine <= lLast; ++lLine)
        SetStringScMsg(iEditorID, SCI_INSERTTEXT, Ask(iEditorID, SCI_FINDCOLUMN, lLine, lColumn), "\t");
    // The first line's tab went in at lStart, so lStart + 1 is just behind it. With left column 4,
    // tab width 4 and a rectangle 6 wide, the new selection runs from column 8 to 14.
    Ask(iEditorID, SCI_SETRECTANGULARSELECTIONCARET, lStart + 1);
    Ask(iEditorID, SCI_SETRECTANGULARSELECTIONANCHOR,
        Ask(iEditorID, SCI_FINDCOLUMN, lLast, Ask(iEditorID, SCI_GETCOLUMN, lStart + 1) + lWidth));
    Ask(iEditorID, SCI_ENDUNDOACTION);
    return true;
}

// Finds how far left the rectangle can go, from iFrom towards iGoal, by removing nothing but
// blanks. The line with the least room decides: going from 8 to 4, a line whose text reaches
// column 6 makes the answer 6.
int EditorManager::ReachableColumn(int iEditorID, int iFirst, int iLast, int iFrom, int iGoal)
{
    int iReachable = iGoal;
    for (int iLine = iFirst; iLine <= iLast; ++iLine)
    {
        // On a line that ends before the goal both lookups give the line's end, so it sets no
        // limit.
        const long lLimit = Ask(iEditorID, SCI_FINDCOLUMN, iLine, iGoal);
        long lPos = Ask(iEditorID, SCI_FINDCOLUMN, iLine, iFrom);
        while (lPos > lLimit && IsBlank(Ask(iEditorID, SCI_GETCHARAT, lPos - 1)))
            --lPos;
        if (lPos > lLimit)
            iReachable = std::max(iReachable, static_cast<int>(Ask(iEditorID, SCI_GETCOLUMN, lPos)));
    }
    return iReachable;
}

// Relies on an iColumn that ReachableColumn has worked out, because the characters about to be
// removed are not checked again here.
void EditorManager::UnindentRectangleLine(int iEditorID, int iLine, int iColumn, int iFrom)
{
    const long lPos = Ask(iEditorID, SCI_FINDCOLUMN, iLine, iColumn);
    const long lColumn = Ask(iEditorID, SCI_GETCOLUMN, lPos);
    if (lColumn < iColumn)
        return;
    long lStart = lPos;
    long lEnd = Ask(iEditorID, SCI_FINDCOLUMN, iLine, iFrom);
    std::string sSpaces;
    if (lColumn > iColumn)
    {
        // A character that spans the goal column gives way to spaces up to it.
        lStart = Ask(iEditorID, SCI_POSITIONBEFORE, lPos);
        lEnd = lPos;
        // A negative count would turn into a huge size_t, hence the floor at zero.
        sSpaces.assign(static_cast<size_t>(std::max(0L, iColumn - Ask(iEditorID, SCI_GETCOLUMN, lStart))), ' ');
    }
    Ask(iEditorID, SCI_SETTARGETSTART, lStart);
    Ask(iEditorID, SCI_SETTARGETEND, lEnd);
    Ask(iEditorID, SCI_REPLACETARGET, static_cast<long>(sSpaces.size()), reinterpret_cast<long>(sSpaces.c_str()));
}

// One common column is settled before any edit, so that the text right of the rectangle's edge
// stays aligned. Returns false without opening an undo step when the rectangle starts at column 0
// or text leaves no room.
bool EditorManager::UnindentRectangle(int iEditorID)
{
    const long lStart = Ask(iEditorID, SCI_GETSELECTIONSTART);
    const long lEnd = Ask(iEditorID, SCI_GETSELECTIONEND);
    const int iFirst = static_cast<int>(Ask(iEditorID, SCI_LINEFROMPOSITION, lStart));
    const int iLast = static_cast<int>(Ask(iEditorID, SCI_LINEFROMPOSITION, lEnd));
    const int iFrom = static_cast<int>(Ask(iEditorID, SCI_GETCOLUMN, lStart));
    const int iTo = static_cast<int>(Ask(iEditorID, SCI_GETCOLUMN, lEnd));
    if (iFrom <= 0)
        return false;
    // The goal is the next multiple of four to the left: 8 gives 4, 6 gives 4 and 3 gives 0.
    const int iGoal = std::max(0, iFrom % kIndentStep == 0 ? iFrom - kIndentStep : iFrom - iFrom % kIndentStep);
    const int iColumn = ReachableColumn(iEditorID, iFirst, iLast, iFrom, iGoal);
    if (iColumn >= iFrom)
        return false;
    Ask(iEditorID, SCI_BEGINUNDOACTION);
    for (int iLine = iFirst; iLine <= iLast; ++iLine)
        UnindentRectangleLine(iEditorID, iLine, iColumn, iFrom);
    Ask(iEditorID, SCI_SETRECTANGULARSELECTIONCARET, Ask(iEditorID, SCI_FINDCOLUMN, iFirst, iColumn));
    // Both edges shift by the same distance: columns 8 to 12 with a new left column of 4 are
    // selected again as 4 to 8.
    Ask(iEditorID, SCI_SETRECTANGULARSELECTIONANCHOR, Ask(iEditorID, SCI_FINDCOLUMN, iLast, iColumn + iTo - iFrom));
    Ask(iEditorID, SCI_ENDUNDOACTION);
    return true;
}

bool EditorManager::MoveBlockSideways(bool bRight)
{
    if (!m_bInitialized)
        return false;
    const int iEditorID = m_iActiveEditorId;
    if (Ask(iEditorID, SCI_SELECTIONISRECTANGLE) <= 0)
        IndentLines(iEditorID, bRight ? kIndentStep : -kIndentStep);
    else if (bRight)
        IndentRectangle(iEditorID);
    else if (!UnindentRectangle(iEditorID))
        return false;
    RefreshWithId(EEM_HideAutoComp, iEditorID);
    return true;
}

bool EditorManager::MoveBlockRight()
{
    return MoveBlockSideways(true);
}

bool EditorManager::MoveBlockLeft()
{
    return MoveBlockSideways(false);
}

std::string EditorManager::LineEnd(int iEditorID)
{
    switch (Ask(iEditorID, SCI_GETEOLMODE))
    {
    case SC_EOL_CR:
        return "\r";
    case SC_EOL_LF:
        return "\n";
    default:
        return "\r\n";
    }
}

// The record is copied, so changes to rBlock reach its owner no sooner than TellReferences passes
// them on. On failure rBlock keeps its old contents.
bool EditorManager::BlockAtLine(int iLine, SBlockInfo& rBlock)
{
    void* pOutput = nullptr;
    int iNumber = 0;
    if (m_pfnReferenceQuery == nullptr || !m_pfnReferenceQuery(m_pUserParam, ERM_GetBlockAtLine, &iLine, pOutput, iNumber) ||
        pOutput == nullptr)
        return false;
    rBlock = *static_cast<const SBlockInfo*>(pOutput);
    rBlock.iEditorID = m_iActiveEditorId;
    return true;
}

void EditorManager::TellReferences(ERM_TypeInfo eCode, SBlockInfo& rBlock, int iNumber)
{
    if (m_pfnReferenceCommand != nullptr)
        m_pfnReferenceCommand(m_pUserParam, eCode, &rBlock, iNumber);
}

// To be called after the text has moved, since the new marker is set on iToLine as numbered then.
// A block that does not end on iFromLine is taken to start there.
void EditorManager::MoveBoundary(int iEditorID, SBlockInfo& rBlock, int iFromLine, int iToLine)
{
    if (rBlock.iEndLine == iFromLine)
    {
        Ask(iEditorID, SCI_MARKERDELETEHANDLE, rBlock.iEndMarkerHandle);
        // The -1 shows which end moved; the handle of the new marker travels separately as the
        // number.
        rBlock.iEndMarkerHandle = -1;
        rBlock.iEndLine = iToLine;
    }
    else
    {
        Ask(iEditorID, SCI_MARKERDELETEHANDLE, rBlock.iStartMarkerHandle);
        rBlock.iStartMarkerHandle = -1;
        rBlock.iStartLine = iToLine;
    }
    const long lHandle = Ask(iEditorID, SCI_MARKERADD, iToLine, kBlockMarker);
    TellReferences(ERM_BlockMarkerMoved, rBlock, static_cast<int>(lHandle));
}

void EditorManager::MoveLineTo(int iEditorID, int iLine, int iTargetLine)
{
    // The line travels as its own bytes, never through the clipboard, so
    // whatever the user copied stays there.
    const long lStart = Ask(iEditorID, SCI_POSITIONFROMLINE, iLine);
    const std::string sLine = TextRange(iEditorID, lStart, lStart + Ask(iEditorID, SCI_LINELENGTH, iLine));
    Ask(iEditorID, SCI_SETTARGETSTART, lStart);
    Ask(iEditorID, SCI_SETTARGETEND, lStart + static_cast<long>(sLine.size()));
    Ask(iEditorID, SCI_REPLACETARGET, 0, reinterpret_cast<long>(""));
    Ask(iEditorID, SCI_GOTOLINE, iTargetLine);
    Ask(iEditorID, SCI_ENSUREVISIBLE, iTargetLine);
    // Inserted by length at the caret, so that a NUL byte travels too.
    Ask(iEditorID, SCI_ADDTEXT, static_cast<long>(sLine.size()), reinterpret_cast<long>(sLine.data()));
}

bool EditorManager::StreamLines(int iEditorID, int& iFirst, int& iLast)
{
    if (!m_bInitialized || Ask(iEditorID, SCI_SELECTIONISRECTANGLE) > 0)
        return false;
    SelectedLines(iEditorID, iFirst, iLast);
    return true;
}

void EditorManager::AppendLineEnd(int iEditorID)
{
    const std::string sLineEnd = LineEnd(iEditorID);
    SetStringScMsg(iEditorID, SCI_APPENDTEXT, static_cast<long>(sLineEnd.size()), sLineEnd);
}

void EditorManager::DropBlock(int iEditorID, SBlockInfo& rBlock)
{
    Ask(iEditorID, SCI_MARKERDELETEHANDLE, rBlock.iStartMarkerHandle);
    Ask(iEditorID, SCI_MARKERDELETEHANDLE, rBlock.iEndMarkerHandle);
    TellReferences(ERM_DeleteBlock, rBlock, 0);
}

// Closes the undo group opened by MoveBlockUp or MoveBlockDown, so neither may return between
// opening it and this call.
void EditorManager::EndLineMove(int iEditorID, int iFirst, int iLast)
{
    SelectLines(iEditorID, iFirst, iLast);
    Ask(iEditorID, SCI_ENDUNDOACTION);
    RefreshWithId(EEM_HideAutoComp, iEditorID);
}

bool EditorManager::MoveBlockUp()
{
    const int iEditorID = m_iActiveEditorId;
    int iFirst = 0;
    int iLast = 0;
    if (!StreamLines(iEditorID, iFirst, iLast) || iFirst <= 0)
        return false;
    Ask(iEditorID, SCI_BEGINUNDOACTION);
    // The document's last line has no line end, and the carried line would be joined to it.
    if (iLast == Ask(iEditorID, SCI_GETLINECOUNT) - 1)
        AppendLineEnd(iEditorID);
    int iShown = iFirst - 1;
    while (iShown > 0 && (Ask(iEditorID, SCI_GETFOLDLEVEL, iShown) & SC_FOLDLEVELWHITEFLAG) != 0)
        --iShown;
    Ask(iEditorID, SCI_ENSUREVISIBLE, iShown);
    const int iAbove = iFirst - 1;
    SBlockInfo block;
    const bool bBlock = BlockAtLine(iAbove, block);
    // The block starts on the carried line and ends within the selection, so the move would put
    // its start below its end. Such a block is dropped, not adjusted.
    const bool bInside = bBlock && block.iStartLine == iAbove && block.iEndLine >= iFirst && block.iEndLine <= iLast;
    MoveLineTo(iEditorID, iAbove, iLast);
    --iFirst;
    --iLast;
    if (bInside)
        DropBlock(iEditorID, block);
    else if (bBlock)
        MoveBoundary(iEditorID, block, iAbove, iLast + 1);
    EndLineMove(iEditorID, iFirst, iLast);
    return true;
}

bool EditorManager::MoveBlockDown()
{
    const int iEditorID = m_iActiveEditorId;
    int iFirst = 0;
    int iLast = 0;
    if (!StreamLines(iEditorID, iFirst, iLast))
        return false;
    const long lLines = Ask(iEditorID, SCI_GETLINECOUNT);
    if (iLast < 0 || iLast >= lLines - 1 || (iLast == lLines - 2 && Ask(iEditorID, SCI_LINELENGTH, lLines - 1) == 0))
        return false;
    Ask(iEditorID, SCI_BEGINUNDOACTION);
    if (iLast == lLines - 2)
        AppendLineEnd(iEditorID);
    const int iBelow = iLast + 1;
    Ask(iEditorID, SCI_ENSUREVISIBLE, iBelow);
    // If the line below heads a fold, the fold is opened down to its last line that is not blank,
    // since the header is about to leave the lines it hides.
    long lChild = Ask(iEditorID, SCI_GETLASTCHILD, iBelow, -1);
    while (lChild > iBelow && (Ask(iEditorID, SCI_GETFOLDLEVEL, lChild) & SC_FOLDLEVELWHITEFLAG) != 0)
        --lChild;
    Ask(iEditorID, SCI_ENSUREVISIBLE, lChild);
    SBlockInfo block;
    const bool bBlock = BlockAtLine(iBelow, block);
    const bool bInside = bBlock && block.iEndLine == iBelow && block.iStartLine >= iFirst && block.iStartLine <= iLast;
    const bool bPair = bBlock && block.iStartLine == iBelow && block.iEndLine == iLast + 2;
    MoveLineTo(iEditorID, iBelow, iFirst);
    ++iFirst;
    ++iLast;
    if (bInside)
        DropBlock(iEditorID, block);
    else if (bPair)
    {
        // The end line lies below the swapped lines and keeps its number, while the start jumps
        // over the selection: with 5 to 7 selected, a block on 8 and 9 becomes 5 to 9.
        block.iStartLine = iFirst - 1;
        block.iStartMarkerHandle = static_cast<int>(Ask(iEditorID, SCI_MARKERADD, block.iStartLine, kBlockMarker));
        block.iEndMarkerHandle = static_cast<int>(Ask(iEditorID, SCI_MARKERADD, block.iEndLine, kBlockMarker));
        TellReferences(ERM_AddBlock, block, 0);
    }
    else if (bBlock)
        MoveBoundary(iEditorID, block, iBelow, iFirst - 1);
    EndLineMove(iEditorID, iFirst, iLast);
    return true;
}
