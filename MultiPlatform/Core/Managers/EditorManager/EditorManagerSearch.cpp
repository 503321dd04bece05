// Find, find in a selection or a result line, replace and replace all in the
// active view, all through the component's target search.
#include "EditorManager.h"

#include "ScintillaConstants.h"

#include <algorithm>
#include <vector>

// Lowers A to Z alone, byte by byte. Bytes of other letters pass unchanged, so accented letters
// that differ in case stay different.
std::string EditorManager::StringToLow(const std::string& sText)
{
    std::string sLow = sText;
    for (char& c : sLow)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return sLow;
}

int EditorManager::SearchFlags(bool bMatchCase, bool bWordStart, bool bWholeWord)
{
    return (bMatchCase ? SCFIND_MATCHCASE : 0) | (bWordStart ? SCFIND_WORDSTART : 0) | (bWholeWord ? SCFIND_WHOLEWORD : 0);
}

// Kept for two readers: FindLastText repeats the search from these fields, and PrepareForSearch
// compares the selection with the text.
void EditorManager::StoreSearch(bool bMatchCase, bool bWordStart, bool bWholeWord, const std::string& sText)
{
    m_bSearchMatchCase = bMatchCase;
    m_bSearchWordStart = bWordStart;
    m_bSearchWholeWord = bWholeWord;
    m_sLastSearchText = sText;
}

// Returns the start of the hit, or a negative value for a miss. A start greater than the end makes
// the component search backwards. On a hit the target becomes the hit itself, which ReplaceAll
// relies on to read its end.
long EditorManager::SearchInTarget(int iEditorID, long lStart, long lEnd, const std::string& sText)
{
    Ask(iEditorID, SCI_SETTARGETSTART, lStart);
    Ask(iEditorID, SCI_SETTARGETEND, lEnd);
    return Ask(iEditorID, SCI_SEARCHINTARGET, static_cast<long>(sText.size()), reinterpret_cast<long>(sText.data()));
}

bool EditorManager::ResetSearchRange()
{
    if (!m_bInitialized)
        return false;
    // Equal ends stand for no range, and searches then cover the whole document.
    m_iSearchStart = 0;
    m_iSearchEnd = 0;
    return true;
}

void EditorManager::SetSearchRange()
{
    m_iSearchStart = static_cast<int>(Ask(m_iActiveEditorId, SCI_GETSELECTIONSTART));
    m_iSearchEnd = static_cast<int>(Ask(m_iActiveEditorId, SCI_GETSELECTIONEND));
}

bool EditorManager::PrepareForSearch(bool bReset)
{
    if (!m_bInitialized)
        return false;
    std::string sSelected;
    if (!bReset)
        ReadSelectedText(m_iActiveEditorId, sSelected);
    // FindText leaves its hit selected, so a selection equal to the last text is taken for that
    // hit and not for a range. After finding "foo", a selected "Foo" resets the range; otherwise
    // the next search would be shut inside those three characters. A bare caret sets equal ends,
    // which also means no range.
    if (bReset || StringToLow(sSelected) == StringToLow(m_sLastSearchText))
        ResetSearchRange();
    else
        SetSearchRange();
    return true;
}

bool EditorManager::ReadSelectedText(int iEditorID, std::string& sText)
{
    // The first call passes no buffer and just asks for the size. The buffer gets one byte more,
    // so the text is null-terminated whether or not that size counts the terminator.
    const long lSize = Ask(iEditorID, SCI_GETSELTEXT, 0, 0);
    if (lSize < 1)
        return false;
    std::vector<char> vBuffer(static_cast<size_t>(lSize) + 1, '\0');
    Ask(iEditorID, SCI_GETSELTEXT, lSize + 1, reinterpret_cast<long>(vBuffer.data()));
    // The string ends at the first null character, so a selection holding one is cut there.
    sText = std::string(vBuffer.data());
    return true;
}

bool EditorManager::GetSelectedText(std::string& sText)
{
    if (!m_bInitialized || m_iActiveEditorId == -1)
        return false;
    // An empty selection leaves sText untouched and still returns true, so callers should pass an
    // empty string.
    ReadSelectedText(m_iActiveEditorId, sText);
    return true;
}

bool EditorManager::GetSelectedText(int iEditorID, std::string& sText)
{
    if (!m_bInitialized || !IsWindowEditor(iEditorID))
        return false;
    ReadSelectedText(iEditorID, sText);
    return true;
}

void EditorManager::RevealLine(int iEditorID, long lLine)
{
    // Walks upwards from the hidden line, expanding line after line, because the headers of the
    // folds around it lie above. The test looks at lLine and not at lFold, so the walk stops as
    // soon as the wanted line shows, or at the document's top.
    for (long lFold = lLine; lFold >= 0 && Ask(iEditorID, SCI_GETLINEVISIBLE, lLine) == 0; --lFold)
        ExpandLine(iEditorID, static_cast<int>(lFold));
}

bool EditorManager::StartSearch(bool bMatchCase, bool bWordStart, bool bWholeWord, const std::string& sText, long& rlPos)
{
    rlPos = -1;
    // An empty text is refused before StoreSearch, so the last real search stays available to
    // FindLastText. The position is already -1 by then.
    if (sText.empty())
        return false;
    StoreSearch(bMatchCase, bWordStart, bWholeWord, sText);
    // The load is finished before the flags are set and before the callers ask for lengths and
    // positions.
    FinishLoad(m_iActiveEditorId);
    Ask(m_iActiveEditorId, SCI_SETSEARCHFLAGS, SearchFlags(bMatchCase, bWordStart, bWholeWord));
    return true;
}

bool EditorManager::FindText(bool bForward, bool bMatchCase, bool bWordStart, bool bWholeWord, const std::string& sText,
                             long& rlPos, bool bReveal)
{
    if (!m_bInitialized)
        return false;
    if (!StartSearch(bMatchCase, bWordStart, bWholeWord, sText, rlPos))
        return true;
    const int iEditorID = m_iActiveEditorId;
    const long lCaret = Ask(iEditorID, SCI_GETCURRENTPOS);
    long lLow = 0;
    long lHigh = Ask(iEditorID, SCI_GETTEXTLENGTH);
    // Two selections are a tag pair being edited together, not a search range.
    if (m_iSearchStart != m_iSearchEnd && Ask(iEditorID, SCI_GETSELECTIONS) != 2)
    {
        lLow = m_iSearchStart;
        lHigh = m_iSearchEnd;
    }
    const long lEnd = bForward ? lHigh : lLow;
    // A hit is left selected with the caret at its end. Forward search goes on from there.
    // Backward search steps one back: after a hit at 10 to 13 it starts at 12, where that hit no
    // longer fits, so an earlier one is found.
    rlPos = SearchInTarget(iEditorID, bForward ? lCaret : std::max(lCaret - 1, 0L), lEnd, sText);
    // The second try wraps round: it starts at the other end of the range and runs the whole of it
    // in the same direction.
    if (rlPos < 0)
        rlPos = SearchInTarget(iEditorID, bForward ? lLow : lHigh, lEnd, sText);
    if (rlPos >= 0)
    {
        // The line is opened before the hit is selected, so that the selection does not land in a
        // closed fold.
        if (bReveal)
            RevealLine(iEditorID, Ask(iEditorID, SCI_LINEFROMPOSITION, rlPos));
        Ask(iEditorID, SCI_SETSEL, rlPos, rlPos + static_cast<long>(sText.size()));
        m_iLastMatch = static_cast<int>(rlPos);
    }
    OnUIUpdated(iEditorID);
    return true;
}

bool EditorManager::FindLastText(bool bForward)
{
    if (!m_bInitialized)
        return false;
    long lPos = -1;
    if (!m_sLastSearchText.empty())
    {
        // A copy, because StartSearch assigns to m_sLastSearchText while the argument is still in
        // use.
        const std::string sText = m_sLastSearchText;
        FindText(bForward, m_bSearchMatchCase, m_bSearchWordStart, m_bSearchWholeWord, sText, lPos, true);
    }
    return true;
}

bool EditorManager::FindTextInLine(bool, bool bMatchCase, bool bWordStart, bool bWholeWord, const std::string& sText, long& rlPos,
                                   int& riLine, int& riOccurrence)
{
    if (!m_bInitialized)
        return false;
    if (!StartSearch(bMatchCase, bWordStart, bWholeWord, sText, rlPos))
        return true;
    const int iEditorID = m_iActiveEditorId;
    const long lLineEnd = Ask(iEditorID, SCI_POSITIONFROMLINE, riLine);
    long lStart = riLine >= 1 ? Ask(iEditorID, SCI_POSITIONFROMLINE, riLine - 1) : -1;
    // A line outside the text is a miss; the component would read it as another line.
    while (riOccurrence >= 0 && lStart >= 0 && lLineEnd >= lStart)
    {
        rlPos = SearchInTarget(iEditorID, lStart, lLineEnd, sText);
        --riOccurrence;
        // A miss ends the walk: a new start behind -1 would search the document's start.
        if (rlPos < 0)
            break;
        // The next search starts behind the hit, so overlapping hits are not counted: "aaaa" holds
        // "aa" twice.
        lStart = rlPos + static_cast<long>(sText.size());
    }
    if (rlPos >= 0)
    {
        // Moved only for a hit: a miss leaves the selection as it was.
        Ask(iEditorID, SCI_SETCURRENTPOS, lLineEnd);
        Ask(iEditorID, SCI_SETSEL, rlPos, rlPos + static_cast<long>(sText.size()));
        // Remembered for ClearSelection; a miss keeps the former hit.
        m_iLastMatch = static_cast<int>(rlPos);
    }
    OnUIUpdated(iEditorID);
    return true;
}

bool EditorManager::ReplaceSelection(int iEditorID, const std::string& sReplacement)
{
    Ask(iEditorID, SCI_TARGETFROMSELECTION);
    const long lLength =
        Ask(iEditorID, SCI_REPLACETARGET, static_cast<long>(sReplacement.size()), reinterpret_cast<long>(sReplacement.data()));
    const long lStart = Ask(iEditorID, SCI_GETTARGETSTART);
    // Selects the new text with the caret at its end, so a forward search that follows starts
    // behind it and does not find the searched text inside the replacement.
    Ask(iEditorID, SCI_SETSEL, lStart, lStart + lLength);
    // The replacement found selected later must not become a search range.
    m_sLastSearchText = sReplacement;
    return true;
}

bool EditorManager::ReplaceSelectedText(const std::string& sReplacement)
{
    return m_bInitialized && ReplaceSelection(m_iActiveEditorId, sReplacement);
}

bool EditorManager::ReplaceSelectedText(int iEditorID, const std::string& sReplacement)
{
    // The id is checked first, so an unknown view returns false before m_sLastSearchText is
    // changed.
    return m_bInitialized && IsWindowEditor(iEditorID) && ReplaceSelection(iEditorID, sReplacement);
}

bool EditorManager::ReplaceAndFind(const std::string& sReplacement, bool bMatchCase, bool bWordStart, bool bWholeWord,
                                   const std::string& sText, long& rlPos)
{
    if (!m_bInitialized)
        return false;
    // Precondition: the hit to replace is the current selection, as it is not compared with sText.
    // FindText then stores sText as the last search again, unless it is empty.
    ReplaceSelection(m_iActiveEditorId, sReplacement);
    FindText(true, bMatchCase, bWordStart, bWholeWord, sText, rlPos, true);
    return true;
}

bool EditorManager::ReplaceAll(const std::string& sReplacement, bool bMatchCase, bool bWordStart, bool bWholeWord,
                               const std::string& sText, int& riCount)
{
    if (!m_bInitialized)
        return false;
    riCount = 0;
    long lPos = -1;
    // Equal texts would change nothing, so the count stays 0. The comparison is exact: replacing
    // "foo" with "Foo" does run.
    if (sReplacement == sText || !StartSearch(bMatchCase, bWordStart, bWholeWord, sText, lPos))
        return true;
    const int iEditorID = m_iActiveEditorId;
    const bool bRange = m_iSearchStart != m_iSearchEnd;
    long lEnd = bRange ? m_iSearchEnd : Ask(iEditorID, SCI_GETTEXTLENGTH);
    lPos = SearchInTarget(iEditorID, bRange ? m_iSearchStart : 0, lEnd, sText);
    const long lReplacement = static_cast<long>(sReplacement.size());
    while (lPos >= 0)
    {
        // The hit's length comes from the target, which the search has set to the hit.
        const long lHit = Ask(iEditorID, SCI_GETTARGETEND) - lPos;
        // A channel that answers no real hit cannot end the walk.
        if (lHit <= 0)
            break;
        ++riCount;
        Ask(iEditorID, SCI_REPLACETARGET, lReplacement, reinterpret_cast<long>(sReplacement.data()));
        // The end moves with the text. Replacing "ab" by "abcd" in 0 to 20 makes the end 22; a
        // fixed end would miss hits pushed beyond it, or reach too far after shorter replacements.
        lEnd += lReplacement - lHit;
        // After a replacement the target ends behind the new text, so the walk does not search
        // what it has just inserted. Replacing "a" by "aa" therefore comes to an end.
        lPos = SearchInTarget(iEditorID, Ask(iEditorID, SCI_GETTARGETEND), lEnd, sText);
    }
    return true;
}

bool EditorManager::ClearSelection()
{
    if (!m_bInitialized)
        return false;
    // The selection collapses to a caret at the start of the last hit. A negative m_iLastMatch
    // means there is none, and the selection is left alone.
    if (m_iLastMatch >= 0)
        Ask(m_iActiveEditorId, SCI_SETSEL, m_iLastMatch, m_iLastMatch);
    return true;
}

bool EditorManager::IsRectangularSelection(bool& rbOut)
{
    if (!m_bInitialized)
        return false;
    // Only a view's own 1 counts; the channel's -1 for no view does not.
    rbOut = Ask(m_iActiveEditorId, SCI_SELECTIONISRECTANGLE) > 0;
    return true;
}

bool EditorManager::CanFindNext(bool& rbOut)
{
    if (!m_bInitialized)
        return false;
    // True says that there is a text to search for, not that it occurs. ReplaceSelection stores
    // its text in the same field, so a replacement counts as well.
    rbOut = !m_sLastSearchText.empty();
    return true;
}
