/*
 * Adds text around what the user types or picks from a completion list: closing tags, braces,
 * quotes, separators and the rest of a picked word. A typed character enters at OnChar, which
 * offers it to the tag and bracket handling first; either can end the matter by returning true. A
 * picked word enters at OnAutoSelection or OnMultipleAutoSelection, which insert through
 * InsertTextInActivePositions so that all carets receive the same text. Between calls
 * m_iTypedLength holds how much of the word is already in the text, and m_eShownKind which kind of
 * list was open.
 */
#include "AutoCompletionP.h"

#include "EditorCommon.h"
#include "LanguageKeywords.h"
#include "LanguagesInfo.h"
#include "ScintillaConstants.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace
{
// Marks the closing braces the editor inserted after a "{", unseen; the
// component keeps the mark on its character as the text around it changes.
// The indicators from 8 on are the container's own.
constexpr int kInsertedBraceIndicator = 9;

bool IsGraph(int c)
{
    // std::isgraph is defined just for unsigned char values and EOF, so the range test has to come
    // first. Bytes from 128 up count as not graphic, whatever the locale.
    return c > 0 && c < 128 && std::isgraph(c) != 0;
}

bool IsPrintForInsert(int c)
{
    return c > 0 && c < 128 && std::isprint(c) != 0;
}

// The part of a picked word the user has not typed yet.
std::string Untyped(const std::string& sWord, int iTypedLength)
{
    // A negative length would turn into a huge size_t, so it is raised to 0 first.
    const size_t nTyped = static_cast<size_t>(std::max(iTypedLength, 0));
    // With "color" and 3 typed characters this gives "or"; a typed length at or past the end of
    // the word gives an empty string, where substr could throw.
    return sWord.size() > nTyped ? sWord.substr(nTyped) : std::string();
}
} // namespace

void AutoCompletionP::OnChar(const char& c)
{
    if (!m_bInitialized || c == '\t' || m_iLexer == 9)
        return;
    const SEditorCommonInfo common = CommonInfo();
    if (c == '-')
    {
        // A hyphen belongs to the word, as in "font-size", so it lengthens the typed part and
        // leaves the list as it is.
        ++m_iTypedLength;
        return;
    }
    // A handler that returns true has finished with the character, so the word reset and the list
    // update below are skipped.
    if (common.bAutoCompCloseTags && (HandleXml(c) || HandleBrackets(c)))
        return;
    if (c == '\n' || c == '\r' || c == ' ' || c == '>' || c == '<')
    {
        m_iTypedLength = 0;
        HideAutoComp();
        return;
    }
    ProcessTextModified(false);
}

// Acts on the ">" just typed, with the caret already behind it. Returns false, with the text
// unchanged, when no open tag is found or the keywords do not know its name.
bool AutoCompletionP::HandleXml(char c)
{
    if (c != '>' || (m_iLexer != SCLEX_HTML && m_iLexer != SCLEX_XML))
        return false;
    const int iCaret = static_cast<int>(Query(SCI_GETCURRENTPOS));
    // The search looks back at most 512 bytes; a tag that opened earlier yields no name and is
    // left alone.
    const int iStart = std::max(iCaret - 512, 0);
    if (iCaret - iStart < 3)
        return false;
    const std::string sText = GetTextRangeScMsg(iStart, iCaret);
    // The last character is the ">" itself, so the one before it tells whether the user closed the
    // tag with "/>".
    if (sText.size() < 3 || sText[sText.size() - 2] == '/')
        return false;
    // Must be set before FindOpenXmlTag, which reads it to refuse a ">" typed inside a script.
    m_iCaretStyle = StyleAt(iCaret);
    const std::string sName = FindOpenXmlTag(sText.data(), static_cast<int>(sText.size()));
    const LanguageKeywords* pKeywords = Keywords();
    bool bSelfClosed = false;
    if (sName.empty() || pKeywords == nullptr || !pKeywords->IsTagSelfClosed(sName, bSelfClosed))
        return false;
    // Starts at the character before ">" and steps back over blanks, so iLast ends on the tag's
    // last character that is not a space.
    int iLast = iCaret - 2;
    while (iLast > iStart && CharAt(iLast) == ' ')
        --iLast;
    CloseTag(iCaret, iLast, sName, bSelfClosed);
    const int iLine = static_cast<int>(Query(SCI_LINEFROMPOSITION, iCaret));
    StyleNear(Query(SCI_POSITIONFROMLINE, std::max(iLine - 5, 0)), Query(SCI_GETLINEENDPOSITION, iLine));
    HideAutoComp();
    return true;
}

// Both branches replace the blanks before ">" and group their steps, so one undo takes the whole
// change back.
void AutoCompletionP::CloseTag(int iCaret, int iLast, const std::string& sName, bool bSelfClosed)
{
    if (!bSelfClosed)
    {
        Query(SCI_BEGINUNDOACTION);
        // For "<b >" at position 0 the caret is 4 and iLast is 1: the range 2 to 4 becomes
        // "></b>", and the caret goes to 3, between the two tags.
        Query(SCI_SETSEL, iLast + 1, iCaret);
        SetStringScMsg(SCI_REPLACESEL, 0, "></" + sName + ">");
        Query(SCI_GOTOPOS, iLast + 2);
        Query(SCI_ENDUNDOACTION);
        return;
    }
    // A self-closed tag is rewritten just for the language "XHTML 1"; otherwise "<br>" stays as
    // typed. The settings callback may be unset or deliver no record, and both count as not XHTML.
    void* pRecord = nullptr;
    const bool bXhtml = m_pfnSettings != nullptr && m_pfnSettings(m_pContext, ESM_Languages, pRecord) &&
                        pRecord != nullptr && static_cast<LanguagesInfo*>(pRecord)->GetLangId("XHTML 1") == m_iLangID;
    if (!bXhtml)
        return;
    Query(SCI_BEGINUNDOACTION);
    // For "<br>" the caret is 4 and iLast is 2: " /" goes in at 3, giving "<br />", and the caret
    // lands on 6, behind the ">".
    Query(SCI_SETSEL, iLast + 1, iCaret - 1);
    SetStringScMsg(SCI_REPLACESEL, 0, " /");
    Query(SCI_GOTOPOS, iLast + 4);
    Query(SCI_ENDUNDOACTION);
}

std::string AutoCompletionP::FindOpenXmlTag(const char* pText, int iLength)
{
    if ((m_iLexer == SCLEX_HTML && ScriptOfStyle(m_iCaretStyle) >= 0) || pText == nullptr || iLength < 3)
        return std::string();
    // Begins before the final ">" and walks back to the nearest "<". Meeting another ">" first
    // means that no tag is open here.
    int i = iLength - 2;
    while (i > 0 && pText[i] != '<')
    {
        if (pText[i] == '>')
            return std::string();
        --i;
    }
    if (pText[i] != '<')
        return std::string();
    std::string sName;
    for (int j = i + 1; j < iLength; ++j)
    {
        const int c = static_cast<unsigned char>(pText[j]);
        if (!IsPrintForInsert(c) || c == ' ' || c == '>' || c == ':' || c == '_' || c == '-' || c == '.')
            break;
        sName += static_cast<char>(c);
    }
    // A closing tag such as "</b>" collects "/b" and is turned into an empty name, so it is not
    // closed again.
    return !sName.empty() && sName[0] == '/' ? std::string() : sName;
}

bool AutoCompletionP::HandleBrackets(char c)
{
    if (!(m_iLexer == SCLEX_CPP || m_iLexer == SCLEX_PERL || m_iLexer == SCLEX_RUBY || m_iLexer == SCLEX_CSS ||
          m_iLexer == SCLEX_PHPSCRIPT) ||
        (c != '{' && c != '\n'))
        return false;
    const long lCaret = Query(SCI_GETCURRENTPOS);
    if (lCaret < 0)
        return false;
    if (c == '{')
    {
        // With a visible ASCII character right behind the caret no brace is added, so "{" typed in
        // front of existing code does not split it off.
        if (IsGraph(CharAt(static_cast<int>(lCaret))))
            return false;
        // Text inserted at the caret leaves the caret in front of it, so typing goes on between
        // the two braces.
        Query(SCI_INSERTTEXT, lCaret, reinterpret_cast<long>("}"));
        Query(SCI_INDICSETSTYLE, kInsertedBraceIndicator, INDIC_HIDDEN);
        // The fill works on the current indicator and value, so both are set first. Afterwards
        // indicator 0, which marks the tag pairs, is made current again.
        Query(SCI_SETINDICATORCURRENT, kInsertedBraceIndicator);
        Query(SCI_SETINDICATORVALUE, 1);
        Query(SCI_INDICATORFILLRANGE, lCaret, 1);
        Query(SCI_SETINDICATORCURRENT, 0);
        return true;
    }
    const int iLine = static_cast<int>(Query(SCI_LINEFROMPOSITION, lCaret));
    if (iLine <= 0)
        return false;
    // The caret is already on the new line. The line above must end in "{" and a "}" must follow
    // the caret, as after Enter in "{}"; an empty line above is refused before its last character
    // is read.
    const long lPrevEnd = Query(SCI_GETLINEENDPOSITION, iLine - 1);
    const long lPrevStart = Query(SCI_POSITIONFROMLINE, iLine - 1);
    if (lPrevEnd <= lPrevStart || CharAt(static_cast<int>(lPrevEnd) - 1) != '{' ||
        CharAt(static_cast<int>(lCaret)) != '}')
        return false;
    const long lEolMode = Query(SCI_GETEOLMODE);
    const char* pEol = lEolMode == 1 ? "\r" : (lEolMode == 2 ? "\n" : "\r\n");
    // A second line end pushes "}" down a line and leaves the caret on the empty line between the
    // braces.
    Query(SCI_INSERTTEXT, lCaret, reinterpret_cast<long>(pEol));
    IndentBetweenBraces(iLine);
    return true;
}

// Returns true when the caret has moved past a marked brace, so that no second "}" is needed. It
// wants a single, empty selection and the mark on the very brace behind the caret; a brace the
// user typed has no mark.
bool AutoCompletionP::StepOverInsertedBrace()
{
    if (!m_bInitialized || !CommonInfo().bAutoCompCloseTags || Query(SCI_GETSELECTIONS) != 1 ||
        Query(SCI_GETSELECTIONSTART) != Query(SCI_GETSELECTIONEND))
        return false;
    const long lCaret = Query(SCI_GETCURRENTPOS);
    if (lCaret < 0 || CharAt(static_cast<int>(lCaret)) != '}' ||
        Query(SCI_INDICATORVALUEAT, kInsertedBraceIndicator, lCaret) == 0)
        return false;
    // Stepped over once, the brace counts as typed.
    Query(SCI_SETINDICATORCURRENT, kInsertedBraceIndicator);
    Query(SCI_INDICATORCLEARRANGE, lCaret, 1);
    Query(SCI_SETINDICATORCURRENT, 0);
    Query(SCI_GOTOPOS, lCaret + 1);
    m_iTypedLength = 0;
    HideAutoComp();
    return true;
}

void AutoCompletionP::IndentBetweenBraces(int iLine)
{
    // The empty line's present indentation is the base: with a base of 4 and an indent of 4, the
    // line goes to 8 and the closing brace below it to 4. It has to be read before the line is
    // changed.
    const long lIndent = Query(SCI_GETLINEINDENTATION, iLine);
    Query(SCI_SETLINEINDENTATION, iLine, lIndent + Query(SCI_GETINDENT));
    Query(SCI_SETLINEINDENTATION, iLine + 1, lIndent);
    Query(SCI_GOTOPOS, Query(SCI_GETLINEINDENTPOSITION, iLine));
}

// Inserts sText at each caret and puts each caret iCaretOffset characters behind the start of its
// own insertion. Returns the main caret's new position, or -1 if there is no valid caret.
int AutoCompletionP::InsertTextInActivePositions(const std::string& sText, int iCaretOffset)
{
    const long lSelections = Query(SCI_GETSELECTIONS);
    if (lSelections <= 1)
    {
        const long lCaret = Query(SCI_GETCURRENTPOS);
        if (lCaret < 0)
            return -1;
        if (!sText.empty())
            SetStringScMsg(SCI_INSERTTEXT, lCaret, sText);
        Query(SCI_GOTOPOS, lCaret + iCaretOffset);
        return static_cast<int>(lCaret) + iCaretOffset;
    }
    const long lMain = Query(SCI_GETMAINSELECTION);
    std::vector<long> vStart(static_cast<size_t>(lSelections));
    for (long i = 0; i < lSelections; ++i)
        vStart[static_cast<size_t>(i)] = Query(SCI_GETSELECTIONNCARET, i);
    // vStart keeps the original positions for comparing, while vNow follows the shifts. Carets at
    // 10 and 30 with "ab" insert at 10 and then at 32; with an offset of 2 they end at 12 and 34.
    std::vector<long> vNow = vStart;
    for (size_t i = 0; i < vNow.size(); ++i)
    {
        if (sText.empty())
            break;
        SetStringScMsg(SCI_INSERTTEXT, vNow[i], sText);
        for (size_t j = 0; j < vNow.size(); ++j)
            if (j != i && vStart[j] > vStart[i])
                vNow[j] += static_cast<long>(sText.size());
    }
    for (size_t i = 0; i < vNow.size(); ++i)
        Query(i == 0 ? SCI_SETSELECTION : SCI_ADDSELECTION, vNow[i] + iCaretOffset, vNow[i] + iCaretOffset);
    // Adding a selection makes it the main one, so the former main selection is restored by its
    // index.
    Query(SCI_SETMAINSELECTION, lMain);
    return static_cast<int>(Query(SCI_GETSELECTIONNCARET, lMain));
}

int AutoCompletionP::RemoveSelectionInActivePositions()
{
    const long lSelections = Query(SCI_GETSELECTIONS);
    if (lSelections <= 1)
    {
        SetStringScMsg(SCI_REPLACESEL, 0, "");
        return static_cast<int>(Query(SCI_GETCURRENTPOS));
    }
    const long lMain = Query(SCI_GETMAINSELECTION);
    std::vector<long> vStart(static_cast<size_t>(lSelections));
    std::vector<long> vEnd(static_cast<size_t>(lSelections));
    for (long i = 0; i < lSelections; ++i)
    {
        const long lCaret = Query(SCI_GETSELECTIONNCARET, i);
        const long lAnchor = Query(SCI_GETSELECTIONNANCHOR, i);
        // The caret may stand before or behind its anchor, so the two are put in order before they
        // serve as a range.
        vStart[static_cast<size_t>(i)] = std::min(lCaret, lAnchor);
        vEnd[static_cast<size_t>(i)] = std::max(lCaret, lAnchor);
    }
    // The order is judged by the original starts, because vStart changes in the loop. Deleting 5
    // to 8 turns a second range of 20 to 23 into 17 to 20.
    const std::vector<long> vFirst = vStart;
    for (size_t i = 0; i < vStart.size(); ++i)
    {
        const long lLength = vEnd[i] - vStart[i];
        Query(SCI_SETTARGETSTART, vStart[i]);
        Query(SCI_SETTARGETEND, vEnd[i]);
        Query(SCI_REPLACETARGET, 0, reinterpret_cast<long>(""));
        for (size_t j = 0; j < vStart.size(); ++j)
            if (j != i && vFirst[j] > vFirst[i])
            {
                vStart[j] -= lLength;
                vEnd[j] -= lLength;
            }
    }
    for (size_t i = 0; i < vStart.size(); ++i)
        Query(i == 0 ? SCI_SETSELECTION : SCI_ADDSELECTION, vStart[i], vStart[i]);
    Query(SCI_SETMAINSELECTION, lMain);
    return static_cast<int>(Query(SCI_GETSELECTIONNCARET, lMain));
}

void AutoCompletionP::ClearAdditionalSelection()
{
    const long lMain = Query(SCI_GETMAINSELECTION);
    Query(SCI_SETSELECTION, Query(SCI_GETSELECTIONNCARET, lMain), Query(SCI_GETSELECTIONNANCHOR, lMain));
}

// True when the attribute at the caret has exactly one listed value and the closing quote follows
// the caret, so nothing is left to choose.
bool AutoCompletionP::HasSingleValue()
{
    const LanguageKeywords* pKeywords = Keywords();
    std::vector<std::string> vValues;
    const long lCaret = Query(SCI_GETCURRENTPOS);
    return pKeywords != nullptr &&
           pKeywords->GetAutoCompValuesList(GetCurrentTagKey(), GetCurrentParamKey(static_cast<int>(lCaret)), vValues) &&
           vValues.size() == 1 && CharAt(static_cast<int>(lCaret)) == '"';
}

void AutoCompletionP::OnAutoSelection(const std::string& sWord)
{
    if (!m_bInitialized)
        return;
    if (m_bInterfaceList)
    {
        // The completed name goes to the partner too, typed or not.
        BeginTagPairEdit();
        const std::string sRest = Untyped(sWord, m_iTypedLength);
        const int iCaret = InsertTextInActivePositions(sRest, static_cast<int>(sRest.size()));
        m_iCaretStyle = StyleAt(iCaret);
    }
    const SEditorCommonInfo common = CommonInfo();
    const LanguageKeywords* pKeywords = Keywords();
    std::string sOfferTag;
    ACWordTypes eStore = ACW_Other;
    if (m_iLexer == SCLEX_CSS)
    {
        if (m_eShownKind == ACW_CssProperties && common.bAutoCompQuotes)
        {
            // Offset 2 leaves the caret between the blank and the ";", ready for the value.
            const int iCaret = InsertTextInActivePositions(": ;", 2);
            m_iTypedLength = 0;
            const std::string sValues = FilterList(AttributesOf(GetCurrentCSSProperty(iCaret)), "");
            if (!sValues.empty())
                ShowAutoComp(0, sValues, ACW_Other);
        }
    }
    else if (m_eShownKind == ACW_TagNames)
    {
        const long lCaret = Query(SCI_GETCURRENTPOS);
        if (GetCurrentTagInfo(static_cast<int>(lCaret)).opening)
        {
            // The blank and the attributes belong to the opening tag alone, so the partner's caret
            // goes before the blank is inserted.
            if (m_iTagEditState != kNoTagEdit)
                ClearAdditionalSelection();
            InsertTextInActivePositions(" ", 1);
            sOfferTag = sWord;
            m_iCaretStyle = 3;
        }
    }
    else if (m_eShownKind == ACW_AttributeNames && common.bAutoCompQuotes)
    {
        const int iCaret = InsertTextInActivePositions("=\"\"", 2);
        m_iCaretStyle = 6;
        m_iTypedLength = 0;
        const std::string sValues = FilterList(ValuesOf(GetCurrentTagKey(), GetCurrentParamKey(iCaret)), "");
        if (!sValues.empty())
        {
            ShowAutoComp(0, sValues, ACW_AttributeValues);
            // The common store at the end would otherwise replace the kind of the list just opened
            // with ACW_Other.
            eStore = ACW_AttributeValues;
        }
    }
    else if (m_eShownKind == ACW_AttributeValues && HasSingleValue())
    {
        Query(SCI_GOTOPOS, Query(SCI_GETCURRENTPOS) + 1);
        m_iCaretStyle = 3;
    }
    m_iTypedLength = 0;
    m_eShownKind = eStore;
    // Opened last, after the word state was reset, so that no later store in this method
    // overwrites what belongs to the new list.
    if (!sOfferTag.empty() && pKeywords != nullptr && pKeywords->GetAutoKeyId(sOfferTag) >= 0)
        ShowAutoComp(0, FilterList(AttributesOf(sOfferTag), ""), ACW_AttributeNames);
}

// Called once for each picked word. Every separator's caret offset equals its length, so the caret
// ends behind the insertion and the next word follows on.
void AutoCompletionP::OnMultipleAutoSelection(const std::string& sWord, bool bIsLast, bool bIsFirst)
{
    if (!m_bInitialized)
        return;
    if (m_bInterfaceList)
    {
        if (bIsFirst)
            BeginTagPairEdit();
        // The typed letters belong to the first word: with "co" typed, picking "color" and
        // "content" inserts "lor" and later the whole of "content".
        const std::string sPart = bIsFirst ? Untyped(sWord, m_iTypedLength) : sWord;
        m_iCaretStyle = StyleAt(InsertTextInActivePositions(sPart, static_cast<int>(sPart.size())));
    }
    const SEditorCommonInfo common = CommonInfo();
    if (m_iLexer == SCLEX_CSS)
    {
        if (m_eShownKind != ACW_CssProperties)
            InsertTextInActivePositions(bIsLast ? " { \n\n} " : ", ", bIsLast ? 7 : 2);
        else if (common.bAutoCompQuotes)
        {
            InsertTextInActivePositions(bIsLast ? ": ;" : ": ;\n\n", bIsLast ? 3 : 5);
            m_iTypedLength = 0;
        }
        return;
    }
    switch (m_eShownKind)
    {
    case ACW_TagNames:
    case ACW_Other:
        GetCurrentTagInfo(static_cast<int>(Query(SCI_GETCURRENTPOS)));
        if (m_iTagEditState != kNoTagEdit)
            ClearAdditionalSelection();
        // A tag name gets a blank in any case, a word of another kind just when more words follow.
        if (m_eShownKind == ACW_TagNames || !bIsLast)
            InsertTextInActivePositions(" ", 1);
        break;
    case ACW_AttributeNames:
        if (common.bAutoCompQuotes)
        {
            InsertTextInActivePositions("=\"\" ", 4);
            m_iCaretStyle = 6;
            m_iTypedLength = 0;
        }
        break;
    case ACW_AttributeValues:
        if (HasSingleValue())
        {
            InsertTextInActivePositions(" ", 1);
            m_iCaretStyle = 3;
        }
        break;
    default:
        break;
    }
}
