// Brace highlighting, quote wrapping, the end of simultaneous tag editing,
// the id/class call tip, the preview's clicked and edited elements, and
// tooltips.
#include "EditorManager.h"

#include "AutoCompletionP.h"
#include "EditorCommon.h"
#include "ScintillaConstants.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
// Scintilla colours hold red in the lowest byte, so 0x00FFFF is yellow and 0x0000FF is red, not
// blue.
constexpr long kMatchBack = 0x00FFFF;
constexpr long kBadBack = 0x0000FF;
// The backgrounds are fixed, so their texts are too: a dark theme's light
// text on yellow could hardly be read.
constexpr long kMatchFore = 0x000000;
constexpr long kBadFore = 0xFFFFFF;
// Style numbers of Scintilla's HTML lexer. Other lexers give the same numbers other meanings, so
// IsInsideTag checks the language before it compares styles.
constexpr int kStyleDefault = 0;
constexpr int kStyleTag = 1;
constexpr int kStyleUnknownTag = 2;
constexpr int kStyleTagOther = 8;

// The order matters: IsHtmlLanguage takes just the first two names when it is asked for the call
// tip.
const char* const kHtmlLanguages[] = {"HTML 4.01", "HTML 5", "HTML", "XHTML 1"};

bool IsBrace(long lChar)
{
    // strchr also finds the closing zero of its string, so without the first test the 0 that
    // Scintilla returns past the end of the text would count as a brace.
    return lChar != 0 && std::strchr("()[]{}<>", static_cast<int>(lChar)) != nullptr;
}

bool IsTagStyle(long lStyle)
{
    return lStyle == kStyleTag || lStyle == kStyleUnknownTag;
}

// One selection while WrapSelections edits the text. lOrigin keeps the start as first read and is
// never moved, so the selections can still be compared by place after lStart and lEnd have
// shifted.
struct SQuotedSelection
{
    long lOrigin;
    long lStart;
    long lEnd;
};
} // namespace

bool EditorManager::IsHtmlLanguage(int iEditorID, bool bCallTipOnly)
{
    // A view without a language is turned away here, so a negative id is never compared with the
    // result of LangIdByName.
    const SEditorInfo* pView = FindView(iEditorID);
    if (pView == nullptr || pView->iLangID < 0)
        return false;
    const size_t nNames = bCallTipOnly ? 2 : sizeof(kHtmlLanguages) / sizeof(kHtmlLanguages[0]);
    for (size_t n = 0; n < nNames; ++n)
        if (LangIdByName(kHtmlLanguages[n]) == pView->iLangID)
            return true;
    return false;
}

int EditorManager::ActiveWindowID()
{
    // The neighbour leaves the id alone when it has no window to report, so this -1 is what
    // callers then get and test for.
    int iInterfaceID = -1;
    m_pNeighbours->GetActiveInterfaceID(iInterfaceID);
    return iInterfaceID;
}

int EditorManager::MainViewID()
{
    const int iInterfaceID = ActiveWindowID();
    return iInterfaceID == -1 ? -1 : WindowEditorID(iInterfaceID, true);
}

void EditorManager::SetBraceColour(int iEditorID, int iStyle, long lFore, long lBack)
{
    // Setting a style redraws, and re-wraps, the whole view: only a change is sent.
    if (Ask(iEditorID, SCI_STYLEGETBACK, iStyle) != lBack)
        Ask(iEditorID, SCI_STYLESETBACK, iStyle, lBack);
    if (Ask(iEditorID, SCI_STYLEGETFORE, iStyle) != lFore)
        Ask(iEditorID, SCI_STYLESETFORE, iStyle, lFore);
}

// Looks at the character just after the caret; a brace before the caret is not considered. Returns
// false only when the manager is not initialized or the id is not a window's editor, not when a
// brace has no partner.
bool EditorManager::CheckBraceHighligthing(int iEditorID)
{
    if (!m_bInitialized || !IsWindowEditor(iEditorID))
        return false;
    SetBraceColour(iEditorID, STYLE_BRACELIGHT, kMatchFore, kMatchBack);
    SetBraceColour(iEditorID, STYLE_BRACEBAD, kBadFore, kBadBack);
    const long lPos = Ask(iEditorID, SCI_GETCURRENTPOS);
    const long lChar = Ask(iEditorID, SCI_GETCHARAT, lPos) & 0xFF;
    // Light and bad light share one state in the view: only the final one is sent.
    if (!IsBrace(lChar))
    {
        // Position -1 takes away whatever brace highlight the view still shows.
        Ask(iEditorID, SCI_BRACEBADLIGHT, -1);
        return true;
    }
    const long lMatch = Ask(iEditorID, SCI_BRACEMATCH, lPos, 0);
    if (lMatch >= 0)
        Ask(iEditorID, SCI_BRACEHIGHLIGHT, lPos, lMatch);
    else
        Ask(iEditorID, SCI_BRACEBADLIGHT, lPos);
    return true;
}

// Quotes each selection in turn and leaves a caret behind each. In "ab cd" with both words
// selected (0-2 and 3-5), the first grows by 2 and its caret goes to 4, the second moves to 5-7
// and its caret ends at 9. An empty selection gets one quote, not a pair.
bool EditorManager::WrapSelections(int iEditorID, char cQuote)
{
    const long lCount = Ask(iEditorID, SCI_GETSELECTIONS);
    const long lMain = Ask(iEditorID, SCI_GETMAINSELECTION);
    std::vector<SQuotedSelection> vSelections;
    for (long l = 0; l < lCount; ++l)
    {
        const long lStart = Ask(iEditorID, SCI_GETSELECTIONNSTART, l);
        vSelections.push_back({lStart, lStart, Ask(iEditorID, SCI_GETSELECTIONNEND, l)});
    }
    // The ranges were copied above, before the mode changes, so the loop below does not depend on
    // what the view does with its own selections.
    if (Ask(iEditorID, SCI_GETSELECTIONMODE) == SC_SEL_RECTANGLE)
        Ask(iEditorID, SCI_SETSELECTIONMODE, SC_SEL_STREAM);
    const std::string sQuote(1, cQuote);
    for (SQuotedSelection& selection : vSelections)
    {
        long lShift = 1;
        if (selection.lStart == selection.lEnd)
            SetStringScMsg(iEditorID, SCI_INSERTTEXT, selection.lStart, sQuote);
        else
        {
            const std::string sText = sQuote + TextRange(iEditorID, selection.lStart, selection.lEnd) + sQuote;
            Ask(iEditorID, SCI_SETTARGETSTART, selection.lStart);
            Ask(iEditorID, SCI_SETTARGETEND, selection.lEnd);
            Ask(iEditorID, SCI_REPLACETARGET, static_cast<long>(sText.size()), reinterpret_cast<long>(sText.data()));
            lShift = 2;
        }
        // Behind the closing quote: the old end plus the bytes added before or at it.
        selection.lStart = selection.lEnd + lShift;
        selection.lEnd = selection.lStart;
        for (SQuotedSelection& other : vSelections)
        {
            // Compares origins because lStart of a handled selection already stands at its new
            // caret. Handled carets are shifted as well, so the selections need not be listed in
            // text order.
            if (other.lOrigin > selection.lOrigin)
            {
                other.lStart += lShift;
                other.lEnd += lShift;
            }
        }
    }
    // SCI_SETSELECTION drops all other selections, so it may be used for the first caret only.
    // Each SCI_ADDSELECTION makes the added one the main selection, which is why the old main
    // index is restored last.
    for (size_t n = 0; n < vSelections.size(); ++n)
        Ask(iEditorID, n == 0 ? SCI_SETSELECTION : SCI_ADDSELECTION, vSelections[n].lStart, vSelections[n].lStart);
    Ask(iEditorID, SCI_SETMAINSELECTION, lMain);
    return true;
}

// The return value says whether the manager is ready; rbHandled says whether the quotes were put
// in here. It stays as the caller set it when the manager is not initialized.
bool EditorManager::AddQuotes(int iEditorID, char cQuote, bool& rbHandled)
{
    if (!m_bInitialized)
        return false;
    rbHandled = false;
    if (!IsWindowEditor(iEditorID) || !CommonInfo().bWrapInQuotes)
        return true;
    rbHandled = true;
    if (Ask(iEditorID, SCI_GETSELECTIONS) > 1)
        return WrapSelections(iEditorID, cQuote);
    const long lStart = Ask(iEditorID, SCI_GETSELECTIONSTART);
    const long lEnd = Ask(iEditorID, SCI_GETSELECTIONNEND, 0);
    // With two bytes selected at 5-7 the new text has 4 bytes and the caret goes to 9, behind the
    // closing quote.
    const std::string sText = std::string(1, cQuote) + TextRange(iEditorID, lStart, lEnd) + cQuote;
    Ask(iEditorID, SCI_SETTARGETSTART, lStart);
    Ask(iEditorID, SCI_SETTARGETEND, lEnd);
    Ask(iEditorID, SCI_REPLACETARGET, static_cast<long>(sText.size()), reinterpret_cast<long>(sText.data()));
    Ask(iEditorID, SCI_GOTOPOS, lStart + static_cast<long>(sText.size()));
    return true;
}

// Prepares the paired tag name for a key that ends or deletes in it; StartEditSimul does the same
// for typed characters. A view without an engine is treated as state 3, in which nothing is done.
bool EditorManager::CheckEditSimul(int iEditorID, int iKey)
{
    if (!m_bInitialized)
        return false;
    const SEditorInfo* pView = FindView(iEditorID);
    AutoCompletionP* pEngine = pView != nullptr ? GetEngine(pView->iLangID) : nullptr;
    const int iState = pEngine != nullptr ? pEngine->GetTagEditState() : 3;
    if (iState == 3)
        return true;
    if (iKey == ' ' || iKey == SCK_TAB)
        pEngine->ClearAdditionalSelection();
    // A deletion that stays inside the name deletes in the partner too.
    const bool bDeletes = iKey == SCK_BACK || iKey == SCK_DELETE;
    // With a null buffer SCI_GETSELTEXT gives just a length. A deletion then removes the selected
    // text, so the caret's state, which matters for single-character deletions, is not consulted.
    if (Ask(iEditorID, SCI_GETSELTEXT, 0, 0) > 1)
    {
        if (bDeletes)
            pEngine->BeginTagPairEdit();
        return true;
    }
    // In state 0 Backspace, and in state 2 Delete, would reach outside the name, so the partner is
    // let go instead of losing a character too.
    if ((iKey == SCK_BACK && iState == 0) || (iKey == SCK_DELETE && iState == 2))
        pEngine->ClearAdditionalSelection();
    else if (bDeletes)
        pEngine->BeginTagPairEdit();
    return true;
}

bool EditorManager::StartEditSimul(int iEditorID, int iKey)
{
    if (!m_bInitialized)
        return false;
    const SEditorInfo* pView = FindView(iEditorID);
    AutoCompletionP* pEngine = pView != nullptr ? GetEngine(pView->iLangID) : nullptr;
    // A space or '>' ends the name; control characters type nothing into it.
    if (pEngine != nullptr && iKey > ' ' && iKey != '>' && iKey != 127)
        pEngine->BeginTagPairEdit();
    return true;
}

// Ends multiple selection by leaving a single caret at the end of the main selection. With just
// one selection nothing is sent, so ordinary selected text stays selected.
bool EditorManager::RemoveEditSimul(int iEditorID)
{
    if (!m_bInitialized)
        return false;
    if (Ask(iEditorID, SCI_GETSELECTIONS) >= 2)
        Ask(iEditorID, SCI_SETEMPTYSELECTION, Ask(iEditorID, SCI_GETSELECTIONEND));
    return true;
}

// Looks up the id or class at the caret in steps: selector, then style sheet, then rule text and
// line. Each step needs the result of the one before, and a failed one returns false before any
// tip already showing is touched.
bool EditorManager::CheckIdClassTooltip(int iEditorID)
{
    if (!m_bInitialized || !IsWindowEditor(iEditorID) || MainViewID() != iEditorID || !IsHtmlLanguage(iEditorID, true))
        return false;
    const long lPos = Ask(iEditorID, SCI_GETCURRENTPOS);
    const long lLine = Ask(iEditorID, SCI_LINEFROMPOSITION, lPos);
    const long lStart = Ask(iEditorID, SCI_POSITIONFROMLINE, lLine);
    // Goes in as the text of the caret line and comes back as the selector, which the two lookups
    // below use.
    std::string sLineAndSelector = TextRange(iEditorID, lStart, lStart + Ask(iEditorID, SCI_LINELENGTH, lLine));
    bool bFound = false;
    m_pNeighbours->CallTipWithIdClass(static_cast<int>(lLine), static_cast<int>(lPos), static_cast<int>(lPos - lStart),
                                      sLineAndSelector, bFound);
    if (!bFound)
        return false;
    int iFileID = -1;
    m_pNeighbours->FindSelectorInLoadedCssFilesList(sLineAndSelector, iFileID);
    if (iFileID == -1)
        return false;
    int iRuleLine = -1;
    std::string sRule;
    m_pNeighbours->GetTextOfSelectorInFile(sLineAndSelector, iFileID, sRule, iRuleLine);
    if (Ask(iEditorID, SCI_CALLTIPACTIVE) == 1)
        Ask(iEditorID, SCI_CALLTIPCANCEL);
    std::string sPath;
    m_pNeighbours->GetFileName(iFileID, sPath);
    // Built by concatenation: the rule comes from a file of any length and content.
    const std::string sTip = "In file: " + sPath + ", Line: " + std::to_string(iRuleLine) + "\n\n" + sRule;
    SetStringScMsg(iEditorID, SCI_CALLTIPSHOW, lPos, sTip);
    // Kept for CallTipClicked, which has no other way to know which rule the tip showed.
    m_iCallTipFileID = iFileID;
    m_iCallTipLine = iRuleLine;
    return true;
}

bool EditorManager::CallTipClicked()
{
    if (!m_bInitialized)
        return false;
    if (Ask(m_iActiveEditorId, SCI_CALLTIPACTIVE) == 1)
        Ask(m_iActiveEditorId, SCI_CALLTIPCANCEL);
    const int iInterfaceID = ActiveWindowID();
    if (iInterfaceID == -1)
        return false;
    m_pNeighbours->OnShowFile(iInterfaceID, m_iCallTipFileID, true, true);
    // The stored line is the number printed in the tip, so "Line: 12" is passed on as 11. The file
    // has to be shown first, or the jump would act on the text shown before.
    GoToLine(m_iActiveEditorId, m_iCallTipLine - 1);
    return true;
}

// Leaves the caret at the start of the line and the anchor behind its line end: a line at byte 200
// with 31 bytes gives caret 200 and anchor 231. The anchor is set last because SCI_GOTOLINE clears
// the selection. LocateClickedTag and EditedNodeOffset rely on this selection.
void EditorManager::SelectWholeLine(int iEditorID, long lLine, int iScrollBack)
{
    Ask(iEditorID, SCI_GOTOLINE, lLine);
    GoToLineNotFocus(iEditorID, static_cast<int>(lLine) - iScrollBack);
    Ask(iEditorID, SCI_SETANCHOR, Ask(iEditorID, SCI_POSITIONFROMLINE, lLine) + Ask(iEditorID, SCI_LINELENGTH, lLine));
}

// Finds the iIndex-th opening tag of that name, counted from 1, and returns the position of its
// '<' or -1. For "b" in "<br><b>", the hit at 0 is followed by 'r' and is not counted; the one at
// 4 is followed by '>' and is the first.
long EditorManager::FindTagByIndex(int iEditorID, const std::string& sTag, int iIndex)
{
    const std::string sNeedle = "<" + sTag;
    const long lLength = Ask(iEditorID, SCI_GETTEXTLENGTH);
    // No flags means that case is ignored, so "<DIV" is found for "div".
    Ask(iEditorID, SCI_SETSEARCHFLAGS, 0);
    int iCounted = 0;
    long lHit = -1;
    // The search must move forward: a result of -1, or one not beyond the last hit, ends the loop.
    for (long lNext = SearchInTarget(iEditorID, 0, lLength, sNeedle); lNext > lHit;
         lNext = SearchInTarget(iEditorID, lHit + 1, lLength, sNeedle))
    {
        lHit = lNext;
        // The byte after the needle ends the name: a b element is not a br one.
        const long lAfter = Ask(iEditorID, SCI_GETCHARAT, lHit + static_cast<long>(sNeedle.size())) & 0xFF;
        // Values below 0x20 take in tabs, line ends and the 0 read past the end of the text.
        const bool bNameEnds = lAfter == ' ' || lAfter == '>' || lAfter < 0x20 || lAfter >= 0x7F;
        if (bNameEnds && IsInsideTag(iEditorID, lHit + 2) && ++iCounted == iIndex)
            return lHit;
    }
    return -1;
}

// Asks the preview for the element's source line first and counts tags in the text only when it
// has none. A negative index or an empty name does nothing and still returns true. pText is
// written only when the preview gave the line.
bool EditorManager::LocateClickedTag(const std::string& sTag, int iIndex, std::string* pText)
{
    if (iIndex < 0 || sTag.empty())
        return true;
    int iEditorID = MainViewID();
    int iLine = 0;
    m_pNeighbours->GetLineFromCustomId(iIndex - 1, iLine);
    // Lines from the preview count from 1, so the initial 0 means that none was found.
    if (iLine > 0)
    {
        SelectWholeLine(iEditorID, iLine - 1, 2);
        if (pText != nullptr)
            *pText = GetTextRangeScMsg(iEditorID, static_cast<int>(Ask(iEditorID, SCI_GETCURRENTPOS)),
                                       static_cast<int>(Ask(iEditorID, SCI_GETANCHOR)));
        return true;
    }
    const long lHit = FindTagByIndex(iEditorID, sTag, iIndex);
    if (lHit >= 0)
    {
        Refresh(EEM_FocusEditor, &iEditorID);
        SelectWholeLine(iEditorID, Ask(iEditorID, SCI_LINEFROMPOSITION, lHit), 2);
    }
    return true;
}

// True does not mean that a tag was found: once the manager is initialized the result is true in
// every case.
bool EditorManager::HighlightTag(const std::string& sTag, int iIndex, const std::string&)
{
    return m_bInitialized && LocateClickedTag(sTag, iIndex, nullptr);
}

bool EditorManager::GetClickedTagText(const std::string& sTag, int iIndex, const std::string&, std::string& sText)
{
    return m_bInitialized && LocateClickedTag(sTag, iIndex, &sText);
}

// Steps back from lPos over default-styled characters and tells whether the first other one
// belongs to a tag. SCI_POSITIONBEFORE moves by whole characters and stays at 0 at the start of
// the text, hence the test for lAt > 0.
bool EditorManager::InsideTagAfterDefault(int iEditorID, long lPos)
{
    long lAt = Ask(iEditorID, SCI_POSITIONBEFORE, lPos);
    while (lAt > 0 && Ask(iEditorID, SCI_GETSTYLEAT, lAt) == kStyleDefault)
        lAt = Ask(iEditorID, SCI_POSITIONBEFORE, lAt);
    return lAt >= 0 && IsTagStyle(Ask(iEditorID, SCI_GETSTYLEAT, lAt));
}

bool EditorManager::IsInsideTag(int iEditorID, long lPos)
{
    // A position outside the text is in no tag, and bounds the walks below.
    if (!m_bInitialized || !IsHtmlLanguage(iEditorID, false) || lPos < 0 || lPos > Ask(iEditorID, SCI_GETLENGTH))
        return false;
    const long lStyle = Ask(iEditorID, SCI_GETSTYLEAT, lPos);
    const long lChar = Ask(iEditorID, SCI_GETCHARAT, lPos) & 0xFF;
    if (lStyle == kStyleTagOther)
        return InsideTagAfterDefault(iEditorID, lPos);
    if (IsTagStyle(lStyle))
    {
        // The position lies before the character at it, so at '<' the tag has not begun yet.
        if (lChar == '<')
            return false;
        // Between '<' and '/' of a closing tag counts as outside; the slash in "<br />" counts as
        // inside.
        if (lChar == '/')
            return (Ask(iEditorID, SCI_GETCHARAT, lPos - 1) & 0xFF) != '<';
        if (lChar == '>')
            return InsideTagAfterDefault(iEditorID, lPos);
        return true;
    }
    if (lStyle != kStyleDefault)
        return false;
    // Unstyled text is judged by the nearest angle bracket at or before the position: in "<p>hi"
    // the 'h' meets '>' and is outside. Going byte by byte is fine in UTF-8, where no byte of a
    // longer character equals either bracket.
    for (long lAt = lPos; lAt >= 0; --lAt)
    {
        const long lByte = Ask(iEditorID, SCI_GETCHARAT, lAt) & 0xFF;
        if (lByte == '<' || lByte == '>')
            return lByte == '<';
    }
    return false;
}

// Picks the copy of sOld that belongs to the selected line when the same text occurs more than
// once. It is the first one ending beyond the line's start: with 10 bytes found at 20 and 80 and a
// line starting at 75, 30 is too early and 80 is taken. If none qualifies, the first copy is used.
size_t EditorManager::EditedNodeOffset(int iEditorID, const std::string& sText, const std::string& sOld)
{
    // The click that began the edit selected the element's source line.
    const long lLine = Ask(iEditorID, SCI_LINEFROMPOSITION, Ask(iEditorID, SCI_GETSELECTIONSTART));
    const long lLineStart = std::max(0L, Ask(iEditorID, SCI_POSITIONFROMLINE, lLine));
    const size_t nFirst = sText.find(sOld);
    for (size_t n = nFirst; n != std::string::npos; n = sText.find(sOld, n + 1))
        if (n + sOld.size() > static_cast<size_t>(lLineStart))
            return n;
    return nFirst;
}

bool EditorManager::ReplaceCurrentNodeWithEditedNode(std::string& sOld, const std::string& sNew)
{
    if (!m_bInitialized)
        return false;
    if (sOld == sNew)
        return true;
    int iEditorID = MainViewID();
    std::string sText;
    if (iEditorID == -1 || FindView(iEditorID) == nullptr || !GetCurStrContent(iEditorID, sText))
        return false;
    // The offset counts bytes in sText but is used as a position in the view, so both must hold
    // the same bytes. An empty sOld is kept out because find would match it at once. Text that is
    // no longer there changes nothing and returns true.
    const size_t nOffset = sOld.empty() ? std::string::npos : EditedNodeOffset(iEditorID, sText, sOld);
    if (nOffset == std::string::npos)
        return true;
    // Only the element's own bytes change, so caret, folds and markers stay.
    Ask(iEditorID, SCI_BEGINUNDOACTION);
    Ask(iEditorID, SCI_SETTARGETSTART, static_cast<long>(nOffset));
    Ask(iEditorID, SCI_SETTARGETEND, static_cast<long>(nOffset + sOld.size()));
    Ask(iEditorID, SCI_REPLACETARGET, static_cast<long>(sNew.size()), reinterpret_cast<long>(sNew.data()));
    Ask(iEditorID, SCI_ENDUNDOACTION);
    Refresh(EEM_FocusEditor, &iEditorID);
    m_iActiveEditorId = iEditorID;
    return true;
}

bool EditorManager::ShowTooltip(const std::string& sText)
{
    if (!m_bInitialized)
        return false;
    // The record lives on this stack and is passed by address, so a receiver that needs it after
    // Refresh returns must copy it.
    SShowTooltip tooltip;
    tooltip.iEditorID = m_iActiveEditorId;
    tooltip.sText = sText;
    Refresh(EEM_ShowTooltip, &tooltip);
    return true;
}

bool EditorManager::ShowTooltip(int iEditorID, const std::string& sText)
{
    if (!m_bInitialized || !IsWindowEditor(iEditorID))
        return false;
    SShowTooltip tooltip;
    tooltip.iEditorID = iEditorID;
    tooltip.sText = sText;
    Refresh(EEM_ShowTooltip, &tooltip);
    return true;
}

// The ends may come in either order, which lets LocateClickedTag pass caret and anchor. The result
// stops before the first zero byte, if there is one.
std::string EditorManager::GetTextRangeScMsg(int iEditorID, int iFrom, int iTo)
{
    if (!m_bInitialized || iFrom == iTo)
        return std::string();
    const std::string sRange = TextRange(iEditorID, std::min(iFrom, iTo), std::max(iFrom, iTo));
    return sRange.substr(0, sRange.find('\0'));
}
