// The Edit commands and their menu checks, caret and scroll navigation, text
// insertion, line markers and the manager's part of the typing hooks.
#include "EditorManager.h"

#include "AutoCompletionP.h"
#include "EditorCommon.h"
#include "ScintillaConstants.h"

#include <algorithm>
#include <vector>

namespace
{
// Turns editor commands into Scintilla messages, sent to the active editor or to one named by its
// id. Commands check that the manager is initialized and mostly ignore the control's answer, so
// true means that the request was passed on, not that the text changed. While a file is still
// loading, caret positions, insertions and rule marks are handled through its load record. The
// typing hooks run the other way, from the control's events to the caret display and the
// completion engine.
constexpr int kBookmarkMarker = 0;
// Markers 0, 1 and 2 share the symbol margin, whose mask of 7 in InitNewEditor lets through
// exactly these three bits.
constexpr int kRuleMarker = 2;

// Scintilla's Sci_TextRange.
struct STextRange
{
    // Scintilla accesses this through a raw pointer, so the order and types of the fields have to
    // match its own structure.
    long lMin;
    long lMax;
    char* pText;
};
} // namespace

bool EditorManager::SendToActive(int iMessage, long lWParam, long lLParam)
{
    if (!m_bInitialized)
        return false;
    Ask(m_iActiveEditorId, iMessage, lWParam, lLParam);
    return true;
}

bool EditorManager::Undo()
{
    return SendToActive(SCI_UNDO);
}

bool EditorManager::Redo()
{
    return SendToActive(SCI_REDO);
}

bool EditorManager::Cut()
{
    return SendToActive(SCI_CUT);
}

bool EditorManager::Copy()
{
    return SendToActive(SCI_COPY);
}

bool EditorManager::Paste()
{
    return SendToActive(SCI_PASTE);
}

// Replaces the selection with nothing, so a bare caret removes no character, unlike the Delete
// key.
bool EditorManager::Delete()
{
    return SendToActive(SCI_REPLACESEL, 0, reinterpret_cast<long>(""));
}

bool EditorManager::SelectAll()
{
    return SendToActive(SCI_SELECTALL);
}

// An active editor without the focus also gives -1, so the menu checks answer no while another
// control has the keyboard.
int EditorManager::FocusedActiveView()
{
    // Without a known view the channel's -1 answers would read as "yes".
    if (FindView(m_iActiveEditorId) == nullptr)
        return -1;
    return Ask(m_iActiveEditorId, SCI_GETFOCUS) > 0 ? m_iActiveEditorId : -1;
}

// The answer is in rbOut, and the return value tells whether the manager could be asked at all.
// Before initialization rbOut is left as it was.
bool EditorManager::MenuCheck(bool& rbOut, int iMessage)
{
    if (!m_bInitialized)
        return false;
    rbOut = false;
    const int iEditorID = FocusedActiveView();
    if (iEditorID != -1)
        rbOut = Ask(iEditorID, iMessage) > 0;
    return true;
}

bool EditorManager::CanUndo(bool& rbOut)
{
    return MenuCheck(rbOut, SCI_CANUNDO);
}

bool EditorManager::CanRedo(bool& rbOut)
{
    return MenuCheck(rbOut, SCI_CANREDO);
}

bool EditorManager::CanPaste(bool& rbOut)
{
    return MenuCheck(rbOut, SCI_CANPASTE);
}

bool EditorManager::CanCopy(bool& rbOut)
{
    if (!m_bInitialized)
        return false;
    rbOut = false;
    const int iEditorID = FocusedActiveView();
    if (iEditorID != -1)
        rbOut = Ask(iEditorID, SCI_GETSELECTIONSTART) != Ask(iEditorID, SCI_GETSELECTIONEND);
    return true;
}

bool EditorManager::GoToPosition(int iEditorID, int iPos)
{
    if (!m_bInitialized || !IsWindowEditor(iEditorID))
        return false;
    if (SLoading* pLoading = LoadOf(iEditorID))
    {
        // The position is kept in the load record, where GetCaretPosition looks for it as long as
        // the load lasts.
        pLoading->lCaret = iPos;
        return true;
    }
    Ask(iEditorID, SCI_GOTOPOS, iPos);
    // A file just shown may keep the caret where the view had it, which the
    // component then does not report: the display shows this file's caret.
    if (iEditorID == m_iActiveEditorId)
        ReportCaret(iEditorID);
    return true;
}

bool EditorManager::GoToLine(int iEditorID, int iLine)
{
    if (!m_bInitialized || !IsWindowEditor(iEditorID))
        return false;
    Refresh(EEM_FocusEditor, &iEditorID);
    Ask(iEditorID, SCI_GOTOLINE, iLine);
    return true;
}

bool EditorManager::HighlightLineNotFocus(int iEditorID, int iLine)
{
    if (!m_bInitialized || !IsWindowEditor(iEditorID))
        return false;
    // Folds hide lines, so a document line has to be converted to a display line before it can be
    // scrolled to.
    Ask(iEditorID, SCI_SETFIRSTVISIBLELINE, Ask(iEditorID, SCI_VISIBLEFROMDOCLINE, iLine));
    const long lStart = Ask(iEditorID, SCI_POSITIONFROMLINE, iLine - 1);
    Ask(iEditorID, SCI_SETSEL, lStart, lStart + Ask(iEditorID, SCI_LINELENGTH, iLine - 1));
    return true;
}

bool EditorManager::ScrollCaret()
{
    if (!m_bInitialized)
        return false;
    int iEditorID = m_iActiveEditorId;
    Refresh(EEM_FocusEditor, &iEditorID);
    Ask(iEditorID, SCI_SCROLLCARET);
    return true;
}

bool EditorManager::GetCaretPosition(int iEditorID, long& rlPos)
{
    if (!m_bInitialized || !IsWindowEditor(iEditorID))
        return false;
    const SLoading* pLoading = LoadOf(iEditorID);
    rlPos = pLoading != nullptr ? pLoading->lCaret : Ask(iEditorID, SCI_GETCURRENTPOS);
    return true;
}

bool EditorManager::GetFirstVisibleLine(int iEditorID, long& rlLine)
{
    if (!m_bInitialized || !IsWindowEditor(iEditorID))
        return false;
    const SLoading* pLoading = LoadOf(iEditorID);
    rlLine = pLoading != nullptr ? pLoading->lFirstLine : Ask(iEditorID, SCI_GETFIRSTVISIBLELINE);
    return true;
}

bool EditorManager::GetLineCount(int& riCount)
{
    if (!m_bInitialized)
        return false;
    // Having no active editor counts as zero lines, not as a failure.
    riCount = m_iActiveEditorId == -1 ? 0 : static_cast<int>(Ask(m_iActiveEditorId, SCI_GETLINECOUNT));
    return true;
}

// SCI_GOTOPOS drops the old selection and puts both anchor and caret at 0, after which the end is
// stretched to the old caret. A caret at 40 selects 0 to 40.
bool EditorManager::RapidSelectionUp()
{
    if (!m_bInitialized)
        return false;
    const long lCaret = Ask(m_iActiveEditorId, SCI_GETCURRENTPOS);
    Ask(m_iActiveEditorId, SCI_GOTOPOS, 0);
    Ask(m_iActiveEditorId, SCI_SETSELECTIONEND, lCaret);
    return true;
}

bool EditorManager::RapidSelectionDown()
{
    if (!m_bInitialized)
        return false;
    const long lCaret = Ask(m_iActiveEditorId, SCI_GETCURRENTPOS);
    Ask(m_iActiveEditorId, SCI_GOTOPOS, Ask(m_iActiveEditorId, SCI_GETLENGTH));
    // Moving the anchor keeps the caret at the end of the text: from 40 in a text of 100 bytes, 40
    // to 100 is selected.
    Ask(m_iActiveEditorId, SCI_SETANCHOR, lCaret);
    return true;
}

bool EditorManager::InsertText(const std::string& sText, int iPos)
{
    if (!m_bInitialized)
        return false;
    // When a load takes the text, iPos is not used.
    if (InsertWhileLoading(m_iActiveEditorId, sText, static_cast<long>(sText.size())))
        return true;
    SetStringScMsg(m_iActiveEditorId, SCI_INSERTTEXT, iPos, sText);
    // SCI_INSERTTEXT does not carry the caret past the new text. The size is in bytes, as are
    // Scintilla's positions.
    Ask(m_iActiveEditorId, SCI_GOTOPOS, iPos + static_cast<long>(sText.size()));
    return true;
}

// iOffset counts bytes from the old caret and may fall inside the text: inserting "()" with 1
// leaves the caret between the brackets. Initialization and the view's id are for the caller to
// check.
void EditorManager::InsertAtCaret(int iEditorID, const std::string& sText, int iOffset)
{
    RefreshWithId(EEM_HideAutoComp, iEditorID);
    if (InsertWhileLoading(iEditorID, sText, iOffset))
        return;
    const long lCaret = Ask(iEditorID, SCI_GETCURRENTPOS);
    SetStringScMsg(iEditorID, SCI_INSERTTEXT, lCaret, sText);
    Ask(iEditorID, SCI_GOTOPOS, lCaret + iOffset);
    Refresh(EEM_FocusEditor, &iEditorID);
}

bool EditorManager::InsertTextAndSetPos(int iEditorID, const std::string& sText, int iOffset)
{
    if (!m_bInitialized || !IsWindowEditor(iEditorID))
        return false;
    InsertAtCaret(iEditorID, sText, iOffset);
    return true;
}

bool EditorManager::InsertTextAtPos(int iEditorID, const std::string& sText, int iPos)
{
    if (!m_bInitialized || !IsWindowEditor(iEditorID))
        return false;
    RefreshWithId(EEM_HideAutoComp, iEditorID);
    // A drop on a page still loading lands where a typed key would.
    if (InsertWhileLoading(iEditorID, sText, static_cast<long>(sText.size())))
        return true;
    Ask(iEditorID, SCI_GOTOPOS, iPos);
    // The caret is read back because Scintilla keeps it within the text: asking for 500 in a text
    // of 120 bytes gives 120.
    const long lCaret = Ask(iEditorID, SCI_GETCURRENTPOS);
    SetStringScMsg(iEditorID, SCI_INSERTTEXT, lCaret, sText);
    Ask(iEditorID, SCI_GOTOPOS, lCaret + static_cast<long>(sText.size()));
    Refresh(EEM_FocusEditor, &iEditorID);
    return true;
}

// bAdd alone decides the direction; whether the line already has a bookmark is not looked at.
// rlHandle is the new marker's handle, or 0 after a removal.
bool EditorManager::ToggleBookmark(bool bAdd, int iLine, long& rlHandle, int iEditorID)
{
    if (!m_bInitialized)
        return false;
    rlHandle = 0;
    if (bAdd)
        rlHandle = Ask(iEditorID, SCI_MARKERADD, iLine, kBookmarkMarker);
    else
        Ask(iEditorID, SCI_MARKERDELETE, iLine, kBookmarkMarker);
    return true;
}

// Both iFrom and iTo are marked, and nothing is if iTo is smaller.
bool EditorManager::MarkRule(int iEditorID, int iFrom, int iTo)
{
    if (!m_bInitialized)
        return false;
    SLoading* pLoading = LoadOf(iEditorID);
    for (int iLine = iFrom; iLine <= iTo; ++iLine)
        if (pLoading != nullptr)
            AddPendingMark(*pLoading, iLine, kRuleMarker);
        else
            Ask(iEditorID, SCI_MARKERADD, iLine, kRuleMarker);
    return true;
}

bool EditorManager::RemoveAllRulesMarkers(int iEditorID)
{
    if (!m_bInitialized)
        return false;
    // Marks still waiting in the load record go as well as those in the control, while pending
    // marks with other numbers stay.
    if (SLoading* pLoading = LoadOf(iEditorID))
        pLoading->vMarks.erase(std::remove_if(pLoading->vMarks.begin(), pLoading->vMarks.end(),
                                              [](const SPendingMark& mark) { return mark.iMarker == kRuleMarker; }),
                               pLoading->vMarks.end());
    Ask(iEditorID, SCI_MARKERDELETEALL, kRuleMarker);
    return true;
}

// Takes the bytes from lFrom up to but not including lTo. An empty or reversed range, or a
// negative start such as a failed query's -1, gives an empty string.
std::string EditorManager::TextRange(int iEditorID, long lFrom, long lTo)
{
    if (lTo <= lFrom || lFrom < 0)
        return std::string();
    // The extra byte is for the NUL that Scintilla writes behind the text.
    std::vector<char> vBuffer(static_cast<size_t>(lTo - lFrom) + 1, '\0');
    STextRange range{lFrom, lTo, vBuffer.data()};
    const long lCopied = Ask(iEditorID, SCI_GETTEXTRANGE, 0, reinterpret_cast<long>(&range));
    // Building the string by length keeps NUL bytes inside it, which MoveLineTo depends on. The
    // clamp turns an answer of -1 into an empty string.
    return std::string(vBuffer.data(), static_cast<size_t>(std::max(0L, std::min(lCopied, lTo - lFrom))));
}

// Expects the line break to be in the text already: the caret's line is the new one, and the line
// before it supplies the indentation, so 8 columns there give 8 here.
void EditorManager::IndentNewLine()
{
    const int iEditorID = m_iActiveEditorId;
    const long lLine = Ask(iEditorID, SCI_LINEFROMPOSITION, Ask(iEditorID, SCI_GETCURRENTPOS));
    if (lLine <= 0)
        return;
    if (Ask(iEditorID, SCI_GETFOLDEXPANDED, lLine) == 0)
    {
        Ask(iEditorID, SCI_TOGGLEFOLD, lLine - 1);
        Ask(iEditorID, SCI_TOGGLEFOLD, lLine);
    }
    const long lIndent = Ask(iEditorID, SCI_GETLINEINDENTATION, lLine - 1);
    if (lIndent <= 0)
        return;
    Ask(iEditorID, SCI_SETLINEINDENTATION, lLine, lIndent);
    Ask(iEditorID, SCI_GOTOPOS, Ask(iEditorID, SCI_GETLINEINDENTPOSITION, lLine));
}

bool EditorManager::OnChar(unsigned char ch)
{
    if (!m_bInitialized)
        return false;
    // With CR LF line ends Scintilla reports both characters, and waiting for the second indents
    // once, after the break is complete. The engine comes afterwards so that it sees the caret's
    // final place.
    if (ch == '\n' && CommonInfo().bIndentEnable)
        IndentNewLine();
    if (AutoCompletionP* pEngine = TypingEngine())
    {
        const char c = static_cast<char>(ch);
        pEngine->OnChar(c);
    }
    return true;
}

// Line and column count from zero. The id is remembered because OnUIUpdated falls back on it when
// no editor is active.
void EditorManager::ReportCaret(int iEditorID)
{
    if (!IsWindowEditor(iEditorID))
        return;
    m_iCaretShownId = iEditorID;
    const long lPos = Ask(iEditorID, SCI_GETCURRENTPOS);
    SCaretPos caret;
    caret.lLine = Ask(iEditorID, SCI_LINEFROMPOSITION, lPos);
    caret.lColumn = Ask(iEditorID, SCI_GETCOLUMN, lPos);
    Refresh(EEM_ShowCaretPos, &caret);
}

bool EditorManager::OnUIUpdated(int iEditorID)
{
    if (!m_bInitialized)
        return false;
    // Any view's update may follow a change of the active editor that came
    // without one of its own (a file shown, a project reopened): the display
    // takes the active editor's caret, never just the updated view's.
    const int iShown = m_iActiveEditorId != -1 ? m_iActiveEditorId : m_iCaretShownId;
    ReportCaret(iShown != -1 ? iShown : iEditorID);
    ReserveLineStatesIfFar(iEditorID);
    // The language comes from the updated view, which need not be the active editor whose caret
    // was reported above.
    const SEditorInfo* pView = FindView(iEditorID);
    AutoCompletionP* pEngine = pView != nullptr ? GetEngine(pView->iLangID) : nullptr;
    if (pEngine != nullptr)
        pEngine->HighlightTags();
    return true;
}
