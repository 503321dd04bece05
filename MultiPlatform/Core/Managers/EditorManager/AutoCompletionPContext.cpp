/*
 * Decides from the text and the lexer styles around the caret which words to offer.
 * ProcessTextModified drives it: it gets the text near the caret styled, keeps the caret's style
 * in m_iCaretStyle, gives up in comments and strings, picks a word source by lexer, filters it by
 * the typed prefix and shows or hides the list. The context probes read m_iCaretStyle rather than
 * asking for it, so their answers hold for the caret of the last ProcessTextModified. Text is read
 * through messages to the view, or straight from its buffer while CacheText is on.
 */
#include "AutoCompletionP.h"

#include "EditorCommon.h"
#include "LanguageKeywords.h"
#include "LanguagesKeywords.h"
#include "ScintillaConstants.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace
{
// Scintilla's Sci_TextRange.
struct STextRange
{
    // The component reads this record by its memory layout, so the order and types of the fields
    // must stay as they are.
    long lMin;
    long lMax;
    char* pText;
};

// FindBack and ReadForward fetch this many bytes with one message instead of sending one message
// per byte.
constexpr int kChunk = 4096;
// About as much text as the lexer styles in a few milliseconds.
constexpr long kMostStyledPerKey = 65536;

bool In(int iValue, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), iValue) != values.end();
}

bool IsPrint(int c)
{
    // The range test guards isprint, which is undefined for values outside unsigned char. Bytes
    // from 128 up, such as those of UTF-8 letters, count as not printable and so end the walks
    // over attribute and property names.
    return c > 0 && c < 128 && std::isprint(c) != 0;
}

// Bytes that end the word being typed.
const char kWordStops[] = {'\t', '\n', '\r', ' ', '"', '#', '.', '/', ':', ';', '<', '>', '{', '}', '\0'};

// Styles in which the keywords of each script language are offered. The four sets share no number,
// so the order in which ScriptOfStyle tests them doesn't affect its answer.
const int kPHPStyles[] = {104, 118, 121, 123, 126};
const int kJSStyles[] = {40, 41, 46, 47, 50, 55, 56, 61, 62, 65};
const int kPythonStyles[] = {90, 91, 96, 99, 100, 102, 105, 106, 111, 114, 115, 116, 117};
const int kVBStyles[] = {70, 71, 74, 76, 80, 81, 84, 86};

template <size_t N> bool InSet(int iStyle, const int (&aSet)[N])
{
    return std::find(aSet, aSet + N, iStyle) != aSet + N;
}
} // namespace

long AutoCompletionP::Query(int iMessage, long lWParam, long lLParam)
{
    // SendScMsg doesn't write the result when the engine is not initialised or has no callback, so
    // this preset is what the caller then gets.
    long lResult = -1;
    SendScMsg(iMessage, lWParam, lLParam, lResult);
    return lResult;
}

void AutoCompletionP::CacheText(bool bOn)
{
    // The old cache is dropped first, because TextLength would otherwise return the cached length
    // instead of asking the view. Scintilla's pointer holds only until the text changes, so the
    // cache must be off again before an edit.
    m_pTextCache = nullptr;
    m_iCacheLength = 0;
    if (!bOn)
        return;
    const int iLength = TextLength();
    const long lText = Query(SCI_GETCHARACTERPOINTER);
    // With empty text or no usable pointer the cache stays off and reads go on through messages.
    if (iLength > 0 && lText != 0 && lText != -1)
    {
        m_pTextCache = reinterpret_cast<const char*>(lText);
        m_iCacheLength = iLength;
    }
}

int AutoCompletionP::TextLength()
{
    if (m_pTextCache != nullptr)
        return m_iCacheLength;
    const long lLength = Query(SCI_GETLENGTH);
    // A failed query answers -1, which becomes 0 here, so the search loops see an empty text.
    return lLength > 0 ? static_cast<int>(lLength) : 0;
}

int AutoCompletionP::CharAt(int iPos)
{
    if (iPos < 0)
        return 0;
    if (m_pTextCache != nullptr)
        return iPos < m_iCacheLength ? static_cast<unsigned char>(m_pTextCache[iPos]) : 0;
    // The component answers a signed char.
    return static_cast<int>(Query(SCI_GETCHARAT, iPos) & 0xFF);
}

int AutoCompletionP::StyleAt(int iPos)
{
    return iPos < 0 ? 0 : static_cast<int>(Query(SCI_GETSTYLEAT, iPos));
}

int AutoCompletionP::Before(int iPos)
{
    if (iPos <= 0)
        return 0;
    // Scintilla steps over whole characters, so a multi-byte one is not split. An answer that is
    // not below iPos becomes 0, which guarantees that loops stepping back with this method end.
    const long lBefore = Query(SCI_POSITIONBEFORE, iPos);
    return lBefore >= 0 && lBefore < iPos ? static_cast<int>(lBefore) : 0;
}

int AutoCompletionP::WalkBack(int iStart)
{
    // The walk begins one character before iStart, so the style at iStart itself plays no part. If
    // everything before it is unstyled the result is 0, and callers then judge the style at
    // position 0.
    int iPos = Before(iStart);
    while (iPos > 0 && StyleAt(iPos) == 0)
        iPos = Before(iPos);
    return iPos;
}

void AutoCompletionP::SetStringScMsg(int iMessage, long lWParam, const std::string& sText)
{
    // The pointer travels as a long, so this relies on long being as wide as a pointer, as it is
    // on 64-bit Linux.
    Query(iMessage, lWParam, reinterpret_cast<long>(sText.c_str()));
}

std::string AutoCompletionP::GetTextRangeScMsg(int iFrom, int iTo)
{
    // The ends may come in either order and may lie outside the text: 10 and 4 in a text of 8
    // bytes read the bytes from 4 up to 8.
    const int iLow = std::max(0, std::min(iFrom, iTo));
    const int iHigh = std::min(std::max(iFrom, iTo), TextLength());
    if (iHigh <= iLow)
        return std::string();
    if (m_pTextCache != nullptr)
        return std::string(m_pTextCache + iLow, static_cast<size_t>(iHigh - iLow));
    // The extra byte takes the terminating zero that SCI_GETTEXTRANGE writes after the text.
    std::vector<char> vBuffer(static_cast<size_t>(iHigh - iLow) + 1, '\0');
    STextRange range{iLow, iHigh, vBuffer.data()};
    Query(SCI_GETTEXTRANGE, 0, reinterpret_cast<long>(&range));
    return std::string(vBuffer.data(), static_cast<size_t>(iHigh - iLow));
}

int AutoCompletionP::FindBack(int iFrom, const char* pStops, size_t nStops)
{
    // A caret at the end of the text has no byte under it, so the search starts at the last one.
    // In empty text this gives -1 and the loop is skipped.
    iFrom = std::min(iFrom, TextLength() - 1);
    while (iFrom >= 0)
    {
        // Pieces join without gap or overlap: from 5000 the first covers 905 to 5000, then iFrom
        // becomes 904 and the second covers 0 to 904.
        const int iLow = std::max(0, iFrom + 1 - kChunk);
        const std::string sPiece = GetTextRangeScMsg(iLow, iFrom + 1);
        // The piece is scanned from its end so that the stop nearest to iFrom wins. memchr works
        // with an explicit count, so a zero byte can be a stop too.
        for (int i = static_cast<int>(sPiece.size()) - 1; i >= 0; --i)
            if (std::memchr(pStops, sPiece[static_cast<size_t>(i)], nStops) != nullptr)
                return iLow + i;
        iFrom = iLow - 1;
    }
    return -1;
}

std::string AutoCompletionP::ReadForward(int iFrom, const char* pStops, size_t nStops)
{
    std::string sRun;
    const int iLength = TextLength();
    // A negative start counts as 0. A character cut by a piece's edge is whole again in the
    // result, since bytes are appended in order.
    for (int iPos = std::max(iFrom, 0); iPos < iLength; iPos += kChunk)
    {
        const std::string sPiece = GetTextRangeScMsg(iPos, std::min(iPos + kChunk, iLength));
        for (char c : sPiece)
        {
            if (std::memchr(pStops, c, nStops) != nullptr)
                return sRun;
            sRun += c;
        }
    }
    return sRun;
}

std::string AutoCompletionP::TypedWord(int iCaret)
{
    // At position 0 nothing stands before the caret, so the word is empty.
    const int iStop = FindBack(iCaret - 1, kWordStops, sizeof(kWordStops));
    // Without a stop FindBack gives -1 and the word starts at 0. For "<di" with the caret at 3 the
    // stop is at 0 and the word is "di"; a hyphen is no stop, so "font-si" stays one word.
    return GetTextRangeScMsg(iStop + 1, iCaret);
}

std::string AutoCompletionP::FilterList(const std::string& sSource, const std::string& sWord)
{
    std::string sList;
    size_t nPos = 0;
    while (nPos < sSource.size())
    {
        // The last entry needs no space after it, since a failed find is cut to the end of the
        // source. The match is case-sensitive: "div dl span" with "d" gives "div dl ", an empty
        // word keeps every entry, and doubled spaces yield none.
        const size_t nEnd = std::min(sSource.find(' ', nPos), sSource.size());
        if (nEnd > nPos && sSource.compare(nPos, sWord.size(), sWord) == 0 && nEnd - nPos >= sWord.size())
            sList.append(sSource, nPos, nEnd - nPos).append(1, ' ');
        nPos = nEnd + 1;
    }
    return sList;
}

SEditorCommonInfo AutoCompletionP::CommonInfo()
{
    void* pRecord = nullptr;
    // The type asked for determines what pRecord points to, so the constant and the cast must
    // change together. Without a record the caller gets default settings.
    if (m_pfnSettings != nullptr && m_pfnSettings(m_pContext, ESM_EditorCommon, pRecord) && pRecord != nullptr)
        return static_cast<EditorCommon*>(pRecord)->GetAllCommon();
    return SEditorCommonInfo();
}

const LanguageKeywords* AutoCompletionP::Keywords()
{
    void* pRecord = nullptr;
    if (m_pfnSettings == nullptr || !m_pfnSettings(m_pContext, ESM_LanguagesKeywords, pRecord) || pRecord == nullptr)
        return nullptr;
    return static_cast<LanguagesKeywords*>(pRecord)->GetLanguageKeywords(m_iLangID);
}

// For a style sheet ChooseCssSource passes a property name here and uses the result as the list of
// its values.
std::string AutoCompletionP::AttributesOf(const std::string& sTag)
{
    std::string sOut;
    const LanguageKeywords* pKeywords = Keywords();
    if (pKeywords == nullptr || !pKeywords->GetAutoCompParams(sTag, sOut))
        sOut.clear();
    return sOut;
}

std::string AutoCompletionP::ValuesOf(const std::string& sTag, const std::string& sAttribute)
{
    std::string sOut;
    const LanguageKeywords* pKeywords = Keywords();
    if (pKeywords == nullptr || !pKeywords->GetAutoCompValues(sTag, sAttribute, sOut))
        sOut.clear();
    return sOut;
}

// Styles from the line of the first unstyled position up to lTo. Text far
// past the styled part is left to the view's idle styling, which would
// otherwise be done here in one block; styling ahead of the styled part
// would leave the text between unstyled for good.
void AutoCompletionP::StyleNear(long lFrom, long lTo)
{
    const long lStyledTo = Query(SCI_GETENDSTYLED);
    // Starting no later than the end of the styled part keeps it free of gaps. A failed query
    // gives -1 and leads to the return below.
    const long lStart = std::min(lFrom, lStyledTo);
    // The limit counts from the styled part, not from the caret: styled up to 20000 with lTo at
    // 100001 means 80001 bytes, more than 65536, so nothing is styled.
    if (lStart < 0 || lStyledTo >= lTo || lTo - lStart > kMostStyledPerKey)
        return;
    // Colouring starts at the beginning of a line, where a lexer can pick up its state.
    Query(SCI_COLOURISE, Query(SCI_POSITIONFROMLINE, Query(SCI_LINEFROMPOSITION, lStart)), lTo);
}

void AutoCompletionP::ProcessTextModified(bool bForced)
{
    if (!m_bInitialized || TextLength() == 0)
        return;
    const long lCaret = Query(SCI_GETCURRENTPOS);
    if (lCaret < 0)
        return;
    const int iCaret = static_cast<int>(lCaret);
    // The lexer styles typed text only when the view paints: the character
    // just typed, and what it changed after it, are styled here first.
    StyleNear(iCaret, std::min(iCaret + 1, TextLength()));
    // This has to be set after StyleNear and before the first probe, since the probes below take
    // the caret's style from here.
    m_iCaretStyle = StyleAt(iCaret);
    if (IsInsideComment() || IsInsideText())
        return HideAutoComp();
    const std::string sWord = TypedWord(iCaret);
    m_iTypedLength = static_cast<int>(sWord.size());
    bool bClass = false;
    // With nothing typed, an unforced call goes on only where the context itself announces a name:
    // inside a class or id value in HTML, or behind a '.' or '#' in CSS. Lexers other than these
    // two fail all of the probes and hide the list here.
    if (!bForced && m_iTypedLength == 0 &&
        (IsPartOfHTMLTag(iCaret) ||
         !(IsInsideClassOrIDCSSValue(bClass) || IsInsideCSSClass(iCaret) || IsInsideCSSID(iCaret))))
        return HideAutoComp();
    std::string sSource;
    ACWordTypes eKind = ACW_Other;
    // Set when the context alone justifies a list, so that it opens before the first letter is
    // typed.
    bool bMark = false;
    if (m_iLexer == SCLEX_CSS)
        ChooseCssSource(iCaret, sSource, eKind, bMark);
    else if (m_iLexer == SCLEX_HTML)
        ChooseHtmlSource(iCaret, sSource, eKind, bMark);
    else
        sSource = m_sKeys;
    const std::string sList = FilterList(sSource, sWord);
    if ((bForced || m_iTypedLength > 0 || bMark) && !sList.empty())
        ShowAutoComp(m_iTypedLength, sList, eKind);
    else
        HideAutoComp();
}

void AutoCompletionP::ChooseCssSource(int iCaret, std::string& rsSource, ACWordTypes& reKind, bool& rbMark)
{
    // The first matching context wins. Properties and values come before selectors because a '#'
    // that begins a colour, with the caret on the ';' behind it, would also satisfy IsInsideCSSID.
    if (IsInsideCSSProperty(iCaret))
    {
        rsSource = m_sKeys;
        reKind = ACW_CssProperties;
    }
    else if (IsInsideCSSValue(iCaret))
        rsSource = AttributesOf(GetCurrentCSSProperty(iCaret));
    else if ((rbMark = IsInsideCSSClass(iCaret)))
        rsSource = m_sPageClasses;
    else if ((rbMark = IsInsideCSSID(iCaret)))
        rsSource = m_sPageIDs;
    else if ((rbMark = IsPartOfHTMLTag(iCaret)))
        rsSource = m_sPageTags;
}

void AutoCompletionP::ChooseHtmlSource(int iCaret, std::string& rsSource, ACWordTypes& reKind, bool& rbMark)
{
    bool bClass = false;
    const int iScript = ScriptOfStyle(m_iCaretStyle);
    if (IsInsideTagKey(iCaret, m_iCaretStyle))
    {
        rsSource = m_sKeys;
        reKind = ACW_TagNames;
    }
    else if (IsInsideParam(iCaret))
    {
        const LanguageKeywords* pKeywords = Keywords();
        const std::string sTag = GetCurrentTagKey();
        // A negative id means the keyword tables don't know the tag. The source then stays empty,
        // which hides the list.
        if (pKeywords != nullptr && pKeywords->GetAutoKeyId(sTag) >= 0)
        {
            rsSource = AttributesOf(sTag);
            reKind = ACW_AttributeNames;
        }
    }
    else if (iScript >= 0)
    {
        // The order must match the numbers 0 to 3 that ScriptOfStyle returns.
        const std::string* apScripts[] = {&m_sPHPKeywords, &m_sJavaScriptKeywords, &m_sPythonKeywords,
                                          &m_sVBScriptKeywords};
        rsSource = *apScripts[iScript];
    }
    else if ((rbMark = IsInsideClassOrIDCSSValue(bClass)))
        rsSource = bClass ? m_sCssClasses : m_sCssIDs;
    else if (m_iCaretStyle == 6 || m_iCaretStyle == 7)
    {
        // In <input type="te the lookup is for tag "input" and attribute "type". If the tables
        // hold no values, the kind stays ACW_Other.
        rsSource = ValuesOf(GetCurrentTagKey(), GetCurrentParamKey(iCaret));
        if (!rsSource.empty())
            reKind = ACW_AttributeValues;
    }
    else
        m_iTypedLength = 0;
}

int AutoCompletionP::ScriptOfStyle(int iStyle) const
{
    if (m_iLexer != SCLEX_HTML)
        return -1;
    if (InSet(iStyle, kPHPStyles))
        return 0;
    if (InSet(iStyle, kJSStyles))
        return 1;
    if (InSet(iStyle, kPythonStyles))
        return 2;
    return InSet(iStyle, kVBStyles) ? 3 : -1;
}

void AutoCompletionP::ShowAutoComp(int iTypedLength, const std::string& sList, ACWordTypes eKind)
{
    // The settings are fetched on each call, so a change takes effect with the next list.
    const SEditorCommonInfo common = CommonInfo();
    if (!m_bListEnabled || common.bReadOnlyInitial)
        return;
    // Stored only once the list is allowed, so a suppressed one leaves the previous kind in place.
    m_eShownKind = eKind;
    // Both ways take the same arguments: the count of characters already typed before the caret,
    // and the entries separated by spaces, which is also Scintilla's default separator.
    if (m_bInterfaceList)
    {
        if (m_pfnShow != nullptr)
            m_pfnShow(m_pContext, iTypedLength, sList);
    }
    else
        SetStringScMsg(SCI_AUTOCSHOW, iTypedLength, sList);
}

void AutoCompletionP::HideAutoComp()
{
    // Release resets this flag and the initialised state, so a call after it sends nothing.
    if (m_bInterfaceList)
    {
        if (m_pfnHide != nullptr)
            m_pfnHide(m_pContext);
    }
    else if (m_bInitialized)
        Query(SCI_AUTOCCANCEL);
}

bool AutoCompletionP::IsInsideComment()
{
    if (!m_bInitialized)
        return false;
    // Style numbers have a meaning only together with the lexer: 9 is a comment in HTML and CSS,
    // but counts as text in C++ and Perl below.
    const int s = m_iCaretStyle;
    switch (m_iLexer)
    {
    case SCLEX_PYTHON:
        return In(s, {1, 12});
    case SCLEX_CPP:
        return In(s, {1, 2, 3, 15, 17});
    case SCLEX_HTML:
    case SCLEX_XML:
        return In(s, {9, 20, 29, 30, 42, 43, 44, 57, 58, 59, 72, 82, 92, 107, 124, 125});
    case SCLEX_PERL:
    case SCLEX_RUBY:
        return s == 2;
    case SCLEX_CSS:
        return s == 9;
    case SCLEX_PHPSCRIPT:
        return In(s, {124, 125});
    default:
        return false;
    }
}

bool AutoCompletionP::IsInsideText()
{
    const int s = m_iCaretStyle;
    switch (m_iLexer)
    {
    case SCLEX_PYTHON:
        return In(s, {3, 4, 6, 7, 13});
    case SCLEX_CPP:
        return In(s, {6, 7, 9, 12, 14});
    case SCLEX_HTML:
        // 6 and 7 are absent because they mark attribute values in HTML, for which
        // ChooseHtmlSource has lists of its own.
        return In(s, {48, 49, 51, 63, 64, 66, 75, 77, 85, 87, 94, 95, 97, 98, 109, 110, 112, 113, 119, 120});
    case SCLEX_PERL:
        return In(s, {6, 7, 9}) || (s >= 26 && s <= 30);
    case SCLEX_RUBY:
        return In(s, {6, 7}) || (s >= 24 && s <= 28);
    case SCLEX_PHPSCRIPT:
        return In(s, {119, 120});
    default:
        return false;
    }
}

bool AutoCompletionP::IsInsidePHP()
{
    return m_bInitialized && m_iLexer == SCLEX_HTML && InSet(m_iCaretStyle, kPHPStyles);
}

bool AutoCompletionP::IsInsideJavaScript()
{
    return m_bInitialized && m_iLexer == SCLEX_HTML && InSet(m_iCaretStyle, kJSStyles);
}

bool AutoCompletionP::IsInsidePython()
{
    return m_bInitialized && m_iLexer == SCLEX_HTML && InSet(m_iCaretStyle, kPythonStyles);
}

bool AutoCompletionP::IsInsideVBScript()
{
    return m_bInitialized && m_iLexer == SCLEX_HTML && InSet(m_iCaretStyle, kVBStyles);
}

bool AutoCompletionP::IsInsideValue()
{
    return m_bInitialized && m_iLexer == SCLEX_HTML && (m_iCaretStyle == 6 || m_iCaretStyle == 7);
}

bool AutoCompletionP::IsInsideTag(int iPos)
{
    if (!m_bInitialized)
        return false;
    // In a style sheet the caret's stored style decides alone and iPos is not used.
    if (m_iLexer == SCLEX_CSS)
        return m_iCaretStyle == 1;
    return m_iLexer == SCLEX_HTML && (IsInsideTagKey(iPos, m_iCaretStyle) || IsInsideParam(iPos));
}

bool AutoCompletionP::IsInsideClassOrIDCSSValue(bool& rbClass)
{
    if (!m_bInitialized || m_iLexer != SCLEX_HTML || m_iCaretStyle != 6)
        return false;
    const long lCaret = Query(SCI_GETCURRENTPOS);
    const char kQuote[] = {'"'};
    // The search runs back to the opening quote, so a second name, as in class="a b, is recognised
    // as well.
    const int iQuote = FindBack(static_cast<int>(lCaret) - 1, kQuote, 1);
    if (iQuote <= 0 || CharAt(iQuote - 1) != '=')
        return false;
    // Two letters before the '=' decide. In class=" the quote is at 6, the '=' at 5 and "ss" at 3
    // and 4; for an id the letters are "id". Blanks around the '=' make the probe fail.
    const int cLast = CharAt(iQuote - 2);
    const int cBefore = CharAt(iQuote - 3);
    if (cLast == 's' && cBefore == 's')
        rbClass = true;
    else if (cLast == 'd' && cBefore == 'i')
        rbClass = false;
    else
        return false;
    return true;
}

bool AutoCompletionP::IsInsideTagKey(int iPos, long lStyle)
{
    if (!m_bInitialized || m_iLexer != SCLEX_HTML)
        return false;
    // Here the nearest styled character before the caret decides; if it has a tag style, the caret
    // still belongs to the name.
    if (lStyle == 8)
        return In(StyleAt(WalkBack(iPos)), {1, 2});
    if (lStyle == 1 || lStyle == 2)
    {
        const int c = CharAt(iPos);
        // Between '<' and '/' of a closing tag no name has begun, while in front of the '/' in
        // <br/> the name has just ended and can still be completed.
        if (c == '/')
            return CharAt(Before(iPos)) != '<';
        // With the caret before '>', <div> still counts as a tag name, but after an attribute the
        // character in front has another style and IsInsideParam takes the case.
        if (c == '>')
            return In(StyleAt(WalkBack(iPos)), {1, 2});
        if (c == '<')
        {
            // A '<' under the caret may follow an unfinished name, as in <div<p>, which counts.
            // Behind a finished tag, as in <p><b>, the stop is a '>' and doesn't.
            const int iStop = WalkBack(iPos);
            return In(StyleAt(iStop), {1, 2}) && CharAt(iStop) != '>';
        }
        return true;
    }
    if (lStyle != 0)
        return false;
    // In unstyled text the nearest angle bracket decides: "<di" is an open tag, "<p> te" is not.
    const char kAngles[] = {'<', '>'};
    const int iFound = FindBack(iPos, kAngles, sizeof(kAngles));
    return iFound >= 0 && CharAt(iFound) == '<';
}

bool AutoCompletionP::IsInsideParam(int iPos)
{
    if (!m_bInitialized || m_iLexer != SCLEX_HTML)
        return false;
    switch (m_iCaretStyle)
    {
    case 3:
    case 4:
        return true;
    case 1:
    case 2:
        // The counterpart of the '>' case in IsInsideTagKey: the caret stands before '>', but what
        // precedes it is not the tag's name.
        return CharAt(iPos) == '>' && !In(StyleAt(WalkBack(iPos)), {1, 2});
    case 8:
        // Directly behind '=' a value is due, so no attribute names are offered there.
        return CharAt(Before(iPos)) != '=' && !In(StyleAt(WalkBack(iPos)), {1, 2});
    case 11:
        return CharAt(iPos) == '/';
    default:
        return false;
    }
}

bool AutoCompletionP::IsInsideCSSProperty(int iPos)
{
    if (!m_bInitialized || m_iLexer != SCLEX_CSS)
        return false;
    int iStyle = m_iCaretStyle;
    // On unstyled text the nearest styled character behind the caret counts, and a '{' or ';'
    // there means that a new property begins. With the caret on an operator, as before the ';' in
    // "colo;", the character just before it decides.
    if (m_iCaretStyle == 0)
    {
        const int iStop = WalkBack(iPos);
        iStyle = StyleAt(iStop);
        if (iStyle == 5 && (CharAt(iStop) == '{' || CharAt(iStop) == ';'))
            return true;
    }
    else if (m_iCaretStyle == 5)
        iStyle = StyleAt(Before(iPos));
    return In(iStyle, {6, 7, 15});
}

bool AutoCompletionP::IsInsideCSSValue(int iPos)
{
    if (!m_bInitialized || m_iLexer != SCLEX_CSS)
        return false;
    int iStyle = m_iCaretStyle;
    if (m_iCaretStyle == 0 || m_iCaretStyle == 5)
    {
        // The walk skips blanks, so in "color: ;" with the caret on the ';' it reaches the ':' and
        // a value is expected, though none is typed yet.
        const int iStop = WalkBack(iPos);
        iStyle = StyleAt(iStop);
        if (iStyle == 5 && CharAt(iStop) == ':')
            return true;
    }
    return iStyle == 8;
}

namespace
{
// The selector probes share one walk: whether the mark character stands in
// the unstyled or tag-styled run before the caret, else the last style seen.
template <typename TStyleAt, typename TCharAt, typename TBefore>
bool SelectorWalk(int iPos, int iCaretStyle, char cMark, int iFinalStyle, TStyleAt styleAt, TCharAt charAt,
                  TBefore before)
{
    int iStyle = iCaretStyle;
    int p = iPos;
    // An operator under the caret, such as the '{' in ".{", says nothing about the selector, so
    // the character before it is examined first.
    if (iStyle == 5)
    {
        p = before(p);
        if (charAt(p) == cMark)
            return true;
        iStyle = styleAt(p);
    }
    // Any other style already classifies the text, so no walk is needed.
    if (iStyle != 0 && iStyle != 1)
        return iStyle == iFinalStyle;
    // The step comes before the test, so a mark under the caret itself is not counted. For
    // unstyled ".foo" with the caret at 4 the walk visits 3, 2, 1 and 0 and finds the '.' there,
    // since position 0 is still tested before the loop ends.
    do
    {
        p = before(p);
        if (charAt(p) == cMark)
            return true;
        iStyle = styleAt(p);
    } while (p > 0 && (iStyle == 0 || iStyle == 1));
    return iStyle == iFinalStyle;
}
} // namespace

bool AutoCompletionP::IsInsideCSSClass(int iPos)
{
    if (!m_bInitialized || m_iLexer != SCLEX_CSS)
        return false;
    return SelectorWalk(
        iPos, m_iCaretStyle, '.', 2, [this](int p) { return StyleAt(p); }, [this](int p) { return CharAt(p); },
        [this](int p) { return Before(p); });
}

bool AutoCompletionP::IsInsideCSSID(int iPos)
{
    if (!m_bInitialized || m_iLexer != SCLEX_CSS)
        return false;
    return SelectorWalk(
        iPos, m_iCaretStyle, '#', 10, [this](int p) { return StyleAt(p); }, [this](int p) { return CharAt(p); },
        [this](int p) { return Before(p); });
}

bool AutoCompletionP::IsPartOfHTMLTag(int iPos)
{
    if (!m_bInitialized || m_iLexer != SCLEX_CSS)
        return false;
    int iStyle = m_iCaretStyle;
    int p = iPos;
    // With the caret on an operator, as on the '{' in "di{", a character other than '.' or '#'
    // before it is enough to expect a tag name.
    if (iStyle == 5)
    {
        p = Before(iPos);
        const int c = CharAt(p);
        if (c != '.' && c != '#')
            return true;
        iStyle = StyleAt(p);
    }
    if (iStyle != 0 && iStyle != 1)
        return iStyle == 21;
    // A '.' or '#' right before the caret starts a class or an id, not a tag.
    const int c = CharAt(Before(p));
    return p > 0 && c != '.' && c != '#';
}

std::string AutoCompletionP::GetCurrentTagKey()
{
    if (!m_bInitialized)
        return std::string();
    const char kOpen[] = {'<'};
    // The nearest '<' at or before the caret opens the tag, so <input type="te yields "input" from
    // anywhere in that value.
    const int iOpen = FindBack(static_cast<int>(Query(SCI_GETCURRENTPOS)), kOpen, 1);
    // A tag's attributes often stand on the next lines, so line ends and tabs end its name too.
    const char kStops[] = {' ', '\t', '\r', '\n'};
    return ReadForward(iOpen + 1, kStops, sizeof(kStops));
}

std::string AutoCompletionP::GetCurrentParamKey(int iPos)
{
    const char kQuotes[] = {'\'', '"'};
    const char kEquals[] = {'='};
    // The byte at iPos counts too. If it is the closing quote, the search for '=' from there
    // passes back over the value and the opening quote and still finds the same attribute.
    const int iQuote = FindBack(iPos, kQuotes, sizeof(kQuotes));
    const int iEquals = iQuote > 0 ? FindBack(iQuote - 1, kEquals, 1) : -1;
    int iStart = iEquals;
    // In <input type="te the '=' is at 11 and the walk stops at 7 behind the space, giving "type".
    // Tabs and line ends are not printable, so they bound the name too.
    while (iStart > 0 && IsPrint(CharAt(iStart - 1)) && CharAt(iStart - 1) != ' ')
        --iStart;
    return iEquals > 0 ? GetTextRangeScMsg(iStart, iEquals) : std::string();
}

std::string AutoCompletionP::GetCurrentCSSProperty(int iPos)
{
    const char kColon[] = {':'};
    const int iColon = FindBack(iPos, kColon, 1);
    int iStart = iColon;
    // The name also ends at the brace or semicolon before it: in "a{color:re" the colon is at 7,
    // the walk stops at 2 and the result is "color". IsPrint rejects a zero byte before strchr,
    // which would match its own terminator.
    while (iStart > 0 && IsPrint(CharAt(iStart - 1)) && !std::strchr(" ;{", CharAt(iStart - 1)))
        --iStart;
    // Without a colon, or with one at position 0, there is no name in front and the result is
    // empty.
    return iColon > 0 ? GetTextRangeScMsg(iStart, iColon) : std::string();
}
