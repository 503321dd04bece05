/*
 * Finds the HTML tag name at the caret and its partner, marks both with indicator 0, and lets an
 * edit of one name reach the other through a second caret. HighlightTags looks up the pair, marks
 * it and stores the partner's caret in m_mirror without setting it. BeginTagPairEdit has to run
 * before text is inserted, since it turns that stored position into a real second selection.
 * m_bPairTyped then tells the next HighlightTags to keep both carets, and m_iTagEditState says
 * whether a pair may be edited at all.
 */
#include "AutoCompletionP.h"

#include "EditorCommon.h"
#include "ScintillaConstants.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
// Scintilla's Sci_TextToFind.
struct STextToFind
{
    // The component reads this struct through a bare pointer, so the order and types of the fields
    // must stay. A minimum above the maximum searches backwards.
    long lMin;
    long lMax;
    const char* pText;
    // Written by the component when it finds a match.
    long lFoundMin;
    long lFoundMax;
};

bool IsGraph(int c)
{
    return c > 0 && c < 128 && std::isgraph(c) != 0;
}

// The component's default character classes: 0 space, 1 word, 2 punctuation.
int CharClass(unsigned char c)
{
    // Bytes from 0x80 up are word characters, so the parts of a UTF-8 letter do not end a word.
    if (c >= 0x80 || std::isalnum(c) != 0 || c == '_')
        return 1;
    return c <= ' ' || c == 0x7F ? 0 : 2;
}

bool IsWholeWord(const char* pText, long lLength, long lStart, long lEnd)
{
    const auto at = [pText](long p) { return static_cast<unsigned char>(pText[p]); };
    // A word edge is a change of class or an end of the text: "b" is whole in "<b>" but not in
    // "tab".
    const bool bStart = lStart == 0 || CharClass(at(lStart - 1)) != CharClass(at(lStart));
    const bool bEnd = lEnd >= lLength || CharClass(at(lEnd)) != CharClass(at(lEnd - 1));
    return bStart && bEnd;
}
} // namespace

// Searches forwards if lFrom is at most lTo, otherwise backwards. Returns the start of the match
// and puts its end in rlEnd, or returns a negative value if there is none.
long AutoCompletionP::FindWholeWord(const std::string& sWord, long lFrom, long lTo, long& rlEnd)
{
    const long lSize = static_cast<long>(sWord.size());
    if (m_pTextCache == nullptr)
    {
        STextToFind find{lFrom, lTo, sWord.c_str(), -1, -1};
        const long lFound = Query(SCI_FINDTEXT, SCFIND_WHOLEWORD, reinterpret_cast<long>(&find));
        rlEnd = find.lFoundMax;
        return lFound;
    }
    // The same answers from the text itself, without a message per match.
    const long lLength = m_iCacheLength;
    const std::string_view text(m_pTextCache, static_cast<size_t>(lLength));
    if (lFrom <= lTo)
    {
        for (size_t n = text.find(sWord, static_cast<size_t>(lFrom)); n != std::string_view::npos;
             n = text.find(sWord, n + 1))
        {
            const long lAt = static_cast<long>(n);
            if (lAt + lSize > lTo)
                break;
            if (IsWholeWord(m_pTextCache, lLength, lAt, lAt + lSize))
                return rlEnd = lAt + lSize, lAt;
        }
        return -1;
    }
    // Going backwards the whole match must lie before lFrom. In "<b></b>" a search for "b" from 5
    // starts at 4 and finds the one at 1.
    for (long lAt = lFrom - lSize; lAt >= lTo && lAt >= 0;)
    {
        const size_t n = text.rfind(sWord, static_cast<size_t>(lAt));
        if (n == std::string_view::npos || static_cast<long>(n) < lTo)
            break;
        lAt = static_cast<long>(n);
        if (IsWholeWord(m_pTextCache, lLength, lAt, lAt + lSize))
            return rlEnd = lAt + lSize, lAt;
        --lAt;
    }
    return -1;
}

TagInfo AutoCompletionP::GetCurrentTagInfo(int iPos)
{
    TagInfo info;
    const int iLength = TextLength();
    if (iPos < 0 || iPos > iLength)
        return info;
    // A caret right behind the name stands on a blank, so the walk then begins one character
    // earlier.
    int p = IsGraph(CharAt(iPos)) ? iPos : Before(iPos);
    int iStart = 0;
    for (;; p = Before(p))
    {
        const int c = CharAt(p);
        // For "<div>" with the caret at 3 the walk stops at 0, giving start 1, length 3 and caret
        // offset 2. Stopping at "/" instead marks a closing tag.
        if (c == '/' || c == '<')
        {
            iStart = p + 1;
            info.opening = c == '<';
            break;
        }
        // A blank before any "<" or "/" means the position is not in a tag name, and the untouched
        // default is returned.
        if (!IsGraph(c))
            return info;
        if (p <= 0)
            break;
    }
    int iEnd = iStart;
    while (iEnd < iLength && IsGraph(CharAt(iEnd)) && CharAt(iEnd) != '>')
        ++iEnd;
    info.start = iStart;
    info.length = iEnd - iStart;
    info.caretOffset = iPos - iStart;
    info.name = GetTextRangeScMsg(iStart, iEnd);
    return info;
}

// From an opening tag the search runs forwards to the end of the text, from a closing tag
// backwards to its start. An empty TagInfo is returned if the depth does not get back to 0.
TagInfo AutoCompletionP::GetMatchingTagInfo(const TagInfo& rInfo)
{
    TagInfo candidate;
    if (rInfo.name.empty() || rInfo.start < 0)
        return candidate;
    const long lLength = TextLength();
    long lFrom = rInfo.opening ? rInfo.start + rInfo.length : rInfo.start;
    const long lTo = rInfo.opening ? lLength : 0;
    int iDepth = 1;
    while (iDepth > 0)
    {
        long lFoundEnd = -1;
        const long lFound = FindWholeWord(rInfo.name, lFrom, lTo, lFoundEnd);
        // Every search must move on, or a stale answer would loop for ever.
        if (lFound < 0 || (rInfo.opening ? lFound < lFrom || lFoundEnd <= lFrom : lFound >= lFrom))
            return TagInfo();
        const int iFound = static_cast<int>(lFound);
        // The name may also occur in plain text or an attribute, or begin a longer name; such
        // matches leave the depth unchanged.
        if (IsInsideTagKey(iFound, StyleAt(iFound)))
        {
            const TagInfo found = GetCurrentTagInfo(iFound);
            if (found.start >= 0 && found.name == rInfo.name)
            {
                // In "<b><b></b></b>" the first name meets the ones at 4, 8 and 12, and the depth
                // goes 2, 1, 0, so 12 is the partner.
                iDepth += found.opening == rInfo.opening ? 1 : -1;
                candidate = found;
            }
        }
        lFrom = rInfo.opening ? lFoundEnd : lFound;
    }
    return candidate;
}

void AutoCompletionP::HighlightTags()
{
    if (!m_bInitialized || m_iLexer != SCLEX_HTML)
        return;
    // The flag is used up here, so it covers a single update after a typed edit.
    const bool bTyped = m_bPairTyped;
    m_bPairTyped = false;
    const long lCaret = Query(SCI_GETCURRENTPOS);
    if (lCaret < 0)
    {
        ClearIndicators();
        return;
    }
    const int iCaret = static_cast<int>(lCaret);
    if (!IsInsideTagKey(iCaret, StyleAt(iCaret)))
    {
        ClearIndicators();
        // Extra carets are dropped just when a pair edit was possible; a multiple selection made
        // elsewhere stays.
        if (m_iTagEditState != kNoTagEdit)
        {
            if (Query(SCI_GETSELECTIONS) > 1)
                ClearAdditionalSelection();
            m_iTagEditState = kNoTagEdit;
        }
        return;
    }
    m_iTagEditState = kNoTagEdit;
    TagInfo info;
    TagInfo match;
    FindTagPair(iCaret, info, match);
    if (match.start < 0)
    {
        ClearIndicators();
        return;
    }
    MarkTagPair(info, match);
    // The marks stay even if the pair may not be edited, for example with bEditOpenAndEnd off.
    if (!MirrorOf(lCaret, info, match, m_mirror))
        return;
    m_iTagEditState = EditStateOf(info);
    // The partner's caret waits for the first key typed into the name: adding
    // or moving a second caret makes the component redraw everything between
    // the two, the whole page for an outermost element. A caret that only
    // moved shows its partner by the marks alone.
    if (!bTyped && HasSelections(m_mirror))
        ClearAdditionalSelection();
}

bool AutoCompletionP::BeginTagPairEdit()
{
    if (!m_bInitialized || m_iLexer != SCLEX_HTML || m_iTagEditState == kNoTagEdit)
        return false;
    m_bPairTyped = true;
    const long lCaret = Query(SCI_GETCURRENTPOS);
    SPairMirror mirror = m_mirror;
    // Keys typed faster than the view repaints find the last update's mirror
    // out of date: look again.
    if (lCaret != mirror.lCaret || Query(SCI_GETANCHOR) != mirror.lAnchor || TextLength() != mirror.lTextLength)
    {
        const int iCaret = static_cast<int>(lCaret);
        if (lCaret < 0 || !IsInsideTagKey(iCaret, StyleAt(iCaret)))
            return false;
        TagInfo info;
        TagInfo match;
        FindTagPair(iCaret, info, match);
        if (match.start < 0 || !MirrorOf(lCaret, info, match, mirror))
            return false;
        m_iTagEditState = EditStateOf(info);
        m_mirror = mirror;
    }
    if (!HasSelections(mirror))
    {
        // The partner goes first, so the user's own selection is added last and becomes the main
        // one with index 1, the order HasSelections tests for.
        Query(SCI_SETSELECTION, mirror.lMirrorCaret, mirror.lMirrorAnchor);
        Query(SCI_ADDSELECTION, mirror.lCaret, mirror.lAnchor);
    }
    return true;
}

void AutoCompletionP::FindTagPair(int iCaret, TagInfo& rInfo, TagInfo& rMatch)
{
    // The text cache serves this one lookup, where a single search can touch many matches, and is
    // given up before the text can change.
    CacheText(true);
    rInfo = GetCurrentTagInfo(iCaret);
    rMatch = GetMatchingTagInfo(rInfo);
    CacheText(false);
}

bool AutoCompletionP::MirrorOf(long lCaret, const TagInfo& rInfo, const TagInfo& rMatch, SPairMirror& rMirror)
{
    const long lAnchor = Query(SCI_GETANCHOR);
    const long lSelStart = Query(SCI_GETSELECTIONSTART);
    const long lSelEnd = Query(SCI_GETSELECTIONEND);
    // Two selections are allowed because the pair itself makes two. A selection reaching outside
    // the name is refused, as its copy would cover text beyond the partner's name.
    if (!CommonInfo().bEditOpenAndEnd || Query(SCI_GETSELECTIONS) >= 3 || lSelStart < rInfo.start ||
        lSelEnd > rInfo.start + rInfo.length)
        return false;
    rMirror.lCaret = lCaret;
    rMirror.lAnchor = lAnchor;
    // With names at 1 and 8, a caret at 3 and an anchor at 1, the mirror caret is 10 and its
    // anchor 8.
    rMirror.lMirrorCaret = rMatch.start + rInfo.caretOffset;
    rMirror.lMirrorAnchor = rMirror.lMirrorCaret - lCaret + lAnchor;
    rMirror.lTextLength = TextLength();
    return true;
}

int AutoCompletionP::EditStateOf(const TagInfo& rInfo)
{
    // Gives 0 at the start of the name, 2 at its end and 1 in between; an empty name gives 0.
    return rInfo.caretOffset == 0 ? 0 : (rInfo.caretOffset == rInfo.length ? 2 : 1);
}

bool AutoCompletionP::HasSelections(const SPairMirror& rMirror)
{
    return Query(SCI_GETSELECTIONS) == 2 && Query(SCI_GETMAINSELECTION) == 1 &&
           Query(SCI_GETSELECTIONNCARET, 0) == rMirror.lMirrorCaret &&
           Query(SCI_GETSELECTIONNANCHOR, 0) == rMirror.lMirrorAnchor &&
           Query(SCI_GETSELECTIONNCARET, 1) == rMirror.lCaret && Query(SCI_GETSELECTIONNANCHOR, 1) == rMirror.lAnchor;
}

std::vector<std::pair<int, int>> AutoCompletionP::MarkedRuns()
{
    std::vector<std::pair<int, int>> vRuns;
    const int iLength = TextLength();
    for (int iPos = 0; iPos < iLength;)
    {
        // The end is reported for unmarked stretches too, so the walk goes from run to run and not
        // from byte to byte.
        const long lEnd = Query(SCI_INDICATOREND, 0, iPos);
        // A channel that answers no real run ends the walk.
        if (lEnd <= iPos)
            break;
        if (Query(SCI_INDICATORVALUEAT, 0, iPos) != 0)
            vRuns.emplace_back(iPos, static_cast<int>(lEnd) - iPos);
        iPos = static_cast<int>(lEnd);
    }
    return vRuns;
}

void AutoCompletionP::MarkTagPair(const TagInfo& rInfo, const TagInfo& rMatch)
{
    // Marks that stay are not touched: any change of indicators redraws the
    // whole range they span, the whole page for an outermost element.
    std::vector<std::pair<int, int>> vWanted = {{rInfo.start, rInfo.length}, {rMatch.start, rMatch.length}};
    // MarkedRuns delivers its runs in text order, so the wanted ones must be sorted to compare
    // equal when the caret is in the closing tag.
    std::sort(vWanted.begin(), vWanted.end());
    if (MarkedRuns() == vWanted)
        return;
    ClearIndicators();
    for (const auto& run : vWanted)
        AddIndicator(run.first, run.second);
}

void AutoCompletionP::AddIndicator(int iStart, int iLength)
{
    Query(SCI_SETINDICATORCURRENT, 0);
    Query(SCI_SETINDICATORVALUE, 1);
    Query(SCI_INDICATORFILLRANGE, iStart, iLength);
}

void AutoCompletionP::ClearIndicators()
{
    Query(SCI_SETINDICATORCURRENT, 0);
    // The runs are collected before the first one is cleared, so clearing does not disturb the
    // walk.
    for (const auto& run : MarkedRuns())
        Query(SCI_INDICATORCLEARRANGE, run.first, run.second);
}
