// A view's language: lexer, keywords, engines, styles, fonts and colours.
#include "EditorManager.h"

#include "AutoCompletionP.h"
#include "EdExtraSett.h"
#include "EditorCommon.h"
#include "EditorExtraSettings.h"
#include "EditorTypesInfo.h"
#include "ExtraSettings.h"
#include "Fonts/FontFaces.h"
#include "LanguagesInfo.h"
#include "LanguagesKeywords.h"
#include "LanguagesStyles.h"
#include "MainThreadHop.h"
#include "ScintillaConstants.h"

#include <wx/app.h>

namespace
{
// Stored colours are cut to the 24 bits that make up a Scintilla colour.
constexpr int kColourMask = 0xFFFFFF;
constexpr int kWhite = 0xFFFFFF;
// Room for the line states of a text this long costs a few milliseconds.
constexpr long kLinesReservedAtOnce = 100000;

constexpr int Rgb(int iRed, int iGreen, int iBlue)
{
    // Scintilla keeps red in the lowest byte: Rgb(255, 255, 160) is 0xA0FFFF.
    return iRed + (iGreen << 8) + (iBlue << 16);
}

// The font of a view from its program settings.
struct SViewFont
{
    std::string sFace;
    int iSize = 11;
    bool bBold = false;
    bool bItalic = false;
};

SViewFont FontOfView(ExtraSettings* pSettings, int iEditorID)
{
    // Editor 0 is the left view; any other ID takes the right view's settings.
    const bool bLeft = iEditorID == 0;
    SViewFont font;
    std::string sFullName = kDefaultEditorFont;
    font.sFace = kDefaultEditorFont;
    if (pSettings != nullptr)
    {
        // A stored family this machine lacks would be drawn in a proportional fallback.
        font.sFace = FontFaces::DrawnFamily(
            pSettings->GetProgramSettingAsString(bLeft ? "LeftEditorFontName" : "RightEditorFontName"));
        // The full name serves just to find bold and italic; the face that is drawn comes from the
        // family setting above.
        sFullName = pSettings->GetProgramSettingAsString(bLeft ? "LeftEditorFont" : "RightEditorFont");
        font.iSize = pSettings->GetProgramSettingAsInt(bLeft ? "LeftEditorSize" : "RightEditorSize");
    }
    FontFaces::StyleOfName(sFullName, font.bBold, font.bItalic);
    return font;
}

} // namespace

int EditorManager::LangIdByName(const std::string& sName)
{
    auto* pLanguages = static_cast<LanguagesInfo*>(SettingsRecord(ESM_Languages));
    // A missing languages record gives -1 too, the value used here for no language.
    return pLanguages != nullptr ? pLanguages->GetLangId(sName) : -1;
}

LanguageInfo EditorManager::LanguageOf(int iLangID)
{
    LanguageInfo info;
    auto* pLanguages = static_cast<LanguagesInfo*>(SettingsRecord(ESM_Languages));
    // A failed lookup resets the record, so nothing it may have written is used and callers can
    // read the fields without a check.
    if (pLanguages == nullptr || !pLanguages->GetLanguageInfo(iLangID, info))
        info = LanguageInfo();
    // A lexer number outside 0 to SCLEX_JSON becomes the container lexer, with which the component
    // does no lexing of its own.
    if (info.Lexer < 0 || info.Lexer > SCLEX_JSON)
        info.Lexer = SCLEX_CONTAINER;
    return info;
}

bool EditorManager::RefreshLangSetts(int iEditorID)
{
    const SEditorInfo* pView = m_bInitialized ? FindView(iEditorID) : nullptr;
    if (pView == nullptr)
        return false;
    const int iLangID = pView->iLangID;
    const LanguageInfo info = LanguageOf(iLangID);
    const LanguageKeywords* pLangKeywords = KeywordSetsOf(iLangID);
    // Engines are kept by language, not by view: two views in one language share the engine the
    // first of them made.
    if (GetEngine(iLangID) == nullptr)
        CreateEngine(iLangID, info.Lexer, pLangKeywords);
    // The lexer is chosen before the keywords are sent, because Scintilla hands keyword lists to
    // the lexer current at that moment.
    Ask(iEditorID, SCI_SETLEXER, info.Lexer);
    ReserveLineStates(iEditorID);
    if (info.Lexer == SCLEX_HTML)
        SetLexerScProperty(iEditorID, "asp.default.language", "2");
    // Without effect in this component, where styles always have 8 bits.
    Ask(iEditorID, SCI_SETSTYLEBITS, info.StyleBits);
    std::string sList;
    for (int k = 0; pLangKeywords != nullptr && k <= 8; ++k)
        if (pLangKeywords->GetKeyWords(k, sList))
            SetStringScMsg(iEditorID, SCI_SETKEYWORDS, k, sList);
    // Languages on the HTML or CSS lexer share the extra colours stored under "HTML" or "CSS"; the
    // others use their own.
    int iColoursLang = iLangID;
    if (info.Lexer == SCLEX_HTML)
        iColoursLang = LangIdByName("HTML");
    else if (info.Lexer == SCLEX_CSS)
        iColoursLang = LangIdByName("CSS");
    ApplyExtraColours(iEditorID, iColoursLang);
    return true;
}

// The lexer keeps a state for each line it styles, in a table that would
// otherwise grow copy after copy while a long text is styled, each copy a
// pause of the window: room for every line is made once. A long text is
// styled only as far as it is shown: its room, as large as a tenth of the
// text, is made once the view goes past its first lines, and as a pause of
// its own, on a turn of the loop.
void EditorManager::ReserveLineStates(int iEditorID)
{
    // The last line counts from zero: a text of 100000 lines gives 99999 and gets its room now,
    // one of 100001 lines has to wait.
    const long lLast = Ask(iEditorID, SCI_GETLINECOUNT) - 1;
    if (lLast < kLinesReservedAtOnce)
        ReserveLineStatesNow(iEditorID);
    else
        m_mapLineStatesWanted[iEditorID] = Ask(iEditorID, SCI_GETDOCPOINTER);
}

void EditorManager::ReserveLineStatesIfFar(int iEditorID)
{
    // No entry means the room is already made, already scheduled or was never put off.
    auto it = m_mapLineStatesWanted.find(iEditorID);
    if (it == m_mapLineStatesWanted.end())
        return;
    // The request was for a document this view no longer shows.
    if (Ask(iEditorID, SCI_GETDOCPOINTER) != it->second)
    {
        m_mapLineStatesWanted.erase(it);
        return;
    }
    // Folded or wrapped lines make visible line numbers differ from those of the document, so the
    // end of the screen is converted before it is compared with the limit.
    const long lShownEnd = Ask(iEditorID, SCI_GETFIRSTVISIBLELINE) + Ask(iEditorID, SCI_LINESONSCREEN);
    if (Ask(iEditorID, SCI_DOCLINEFROMVISIBLE, lShownEnd) < kLinesReservedAtOnce)
        return;
    // The entry goes before the room is made or scheduled, so further scrolling does not ask for
    // it again.
    m_mapLineStatesWanted.erase(it);
    if (!ReserveLineStatesLater(iEditorID))
        ReserveLineStatesNow(iEditorID);
}

void EditorManager::ReserveLineStatesNow(int iEditorID)
{
    const long lLast = Ask(iEditorID, SCI_GETLINECOUNT) - 1;
    // Writing the last line's own state back changes no state, but makes the table reach that
    // line. A text of one line needs no room made.
    if (lLast > 0)
        Ask(iEditorID, SCI_SETLINESTATE, lLast, Ask(iEditorID, SCI_GETLINESTATE, lLast));
}

bool EditorManager::ReserveLineStatesLater(int iEditorID)
{
    // The timer needs an application object and the main thread. On false nothing is scheduled,
    // and the caller makes the room itself.
    if (wxAppConsole::GetInstance() == nullptr || !MainThreadHop::IsMainThread())
        return false;
    // The timer is made on first use and kept for later requests. Its handler holds a plain
    // pointer to this manager, so the timer must not outlive it.
    if (m_pLineStatesTimer == nullptr)
    {
        m_pLineStatesTimer = std::make_unique<wxTimer>();
        m_pLineStatesTimer->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnLineStatesTimer(); });
    }
    // A view that asks while the timer is already running just joins the map, and one shot serves
    // them both.
    m_mapLineStatesDue[iEditorID] = Ask(iEditorID, SCI_GETDOCPOINTER);
    if (!m_pLineStatesTimer->IsRunning())
        m_pLineStatesTimer->StartOnce(0);
    return true;
}

// A view that shows another document by now has had its own room made.
void EditorManager::OnLineStatesTimer()
{
    std::map<int, long> mapDue;
    // The requests are moved out first: one added during the loop goes into the emptied member map
    // and waits for its own shot, and the map being walked does not change.
    mapDue.swap(m_mapLineStatesDue);
    for (const auto& due : mapDue)
        if (m_bInitialized && Ask(due.first, SCI_GETDOCPOINTER) == due.second)
            ReserveLineStatesNow(due.first);
}

// A view needs only the keyword sets and completion keys: the completion
// lists, most of a markup language's data, are read when first asked for.
const LanguageKeywords* EditorManager::KeywordSetsOf(int iLangID)
{
    auto* pKeywords = static_cast<LanguagesKeywords*>(SettingsRecord(ESM_LanguagesKeywords));
    return pKeywords != nullptr && iLangID != -1 ? pKeywords->GetLanguageKeywordSets(iLangID) : nullptr;
}

std::string EditorManager::KeywordList(const char* pLangName, int iList)
{
    const LanguageKeywords* pLangKeywords = KeywordSetsOf(LangIdByName(pLangName));
    std::string sList;
    // An unknown language, a missing record and a missing list all give an empty string, so
    // callers need no check.
    if (pLangKeywords == nullptr || !pLangKeywords->GetKeyWords(iList, sList))
        sList.clear();
    return sList;
}

void EditorManager::CreateEngine(int iLangID, int iLexer, const LanguageKeywords* pLangKeywords)
{
    auto* pEngine = new AutoCompletionP();
    // The map holds a plain pointer and an earlier one would be overwritten without being freed,
    // so this may be called just when GetEngine has found no engine for the language.
    m_mapEngines[iLangID] = pEngine;
    pEngine->Init(m_bOwnList, iLexer, iLangID, ToEditorShowAutoComp, ToEditorHideAutoComp, ToEditorSettings, ToEditorSendScMsg,
                  this);
    // A page on the HTML lexer can hold scripts, so its engine also gets the keywords of three
    // script languages, read from their own records.
    if (iLexer == SCLEX_HTML)
        pEngine->SetHTMLScriptsKeywords(KeywordList("PHP", 0), KeywordList("JavaScript", 0), KeywordList("Python", 0),
                                        KeywordList("HTML", 2));
    // The keys are given once: an existing engine keeps the list it has.
    std::string sKeys;
    if (pLangKeywords != nullptr && pLangKeywords->GetAutoCompKeys(sKeys))
        pEngine->SetKeys(sKeys);
}

bool EditorManager::ExtraColours(int iLangID, const char* pName, int& iForeground, int& iBackground)
{
    auto* pExtra = static_cast<EditorExtraSettings*>(SettingsRecord(ESM_EditorExtraSettings));
    EdExtraSett setting;
    // On failure both colours are left as they came in. Callers rely on this: they put their
    // defaults in first and ignore the result.
    if (pExtra == nullptr || !pExtra->GetEdExtraSett(iLangID, pName, setting))
        return false;
    iForeground = setting.Foreground & kColourMask;
    iBackground = setting.Background & kColourMask;
    return true;
}

void EditorManager::ApplyExtraColours(int iEditorID, int iLangID)
{
    int iFore = Rgb(190, 190, 190);
    int iBack = kWhite;
    ExtraColours(iLangID, "FoldingMargin", iFore, iBack);
    // The folder markers have consecutive numbers, which lets a loop reach them. The roles are
    // crossed on purpose: the setting's foreground goes to the marker's back colour, which draws
    // its lines, and the margin's background to its fore colour, which fills it.
    for (int m = SC_MARKNUM_FOLDEREND; m <= SC_MARKNUM_FOLDEROPEN; ++m)
        Ask(iEditorID, SCI_MARKERSETBACK, m, iFore);
    // Scintilla mixes two colours in the fold margin; giving both the same value makes it plain.
    Ask(iEditorID, SCI_SETFOLDMARGINCOLOUR, 1, iBack);
    Ask(iEditorID, SCI_SETFOLDMARGINHICOLOUR, 1, iBack);
    for (int m = SC_MARKNUM_FOLDEREND; m <= SC_MARKNUM_FOLDEROPEN; ++m)
        Ask(iEditorID, SCI_MARKERSETFORE, m, iBack);
    iFore = Rgb(0, 160, 0);
    iBack = kWhite;
    ExtraColours(iLangID, "BookmarksIndicator", iFore, iBack);
    Ask(iEditorID, SCI_MARKERSETBACK, 0, iFore);
    Ask(iEditorID, SCI_MARKERSETFORE, 0, iBack);
    // Just the background matters for this marker; iFore still holds the bookmark colour and is
    // not used before it is set again for the caret.
    iBack = Rgb(255, 255, 160);
    ExtraColours(iLangID, "CssHighlighted", iFore, iBack);
    Ask(iEditorID, SCI_MARKERSETBACK, 2, iBack);
    iFore = 0;
    ExtraColours(iLangID, "Caret", iFore, iBack);
    Ask(iEditorID, SCI_SETCARETFORE, iFore, 0);
}

bool EditorManager::StyleTypeOf(int iStyleType, EditorTypeInfo& rOut)
{
    auto* pTypes = static_cast<EditorTypesInfo*>(SettingsRecord(ESM_EditorTypes));
    return pTypes != nullptr && pTypes->GetEditorTypeInfo(iStyleType, rOut);
}

const SStyleSlot* EditorManager::StyleTable(int iLangID, unsigned long& rCount)
{
    rCount = 0;
    auto* pStyles = static_cast<LanguagesStyles*>(SettingsRecord(ESM_LanguagesStyles));
    const SStyleSlot* pSlots = pStyles != nullptr ? pStyles->GetLanguageStyles(iLangID, rCount) : nullptr;
    // The count is forced to 0 with a null table, so a caller that checks the count never reads
    // through the pointer.
    if (pSlots == nullptr)
        rCount = 0;
    return pSlots;
}

unsigned long EditorManager::StylePassBound(int iStyleBits, unsigned long ulCount)
{
    // Scintilla 3.7.2 styles have 8 bits; a shift outside 0 to 7 is either
    // undefined or larger than any table.
    if (iStyleBits < 0 || iStyleBits > 7)
        return 0;
    unsigned long ulStyles = 1ul << iStyleBits;
    // A table too short for the bits is not used in part: 5 bits mean 32 styles, so 40 slots give
    // 32, but 20 slots give 0 and no pass at all.
    return ulStyles <= ulCount ? ulStyles : 0;
}

bool EditorManager::EnableSyntaxHighlighting(bool bOn, int iEditorID)
{
    if (!m_bInitialized)
        return false;
    const SEditorInfo* pView = FindView(iEditorID);
    const int iLangID = pView != nullptr ? pView->iLangID : -1;
    unsigned long ulCount = 0;
    const SStyleSlot* pSlots = StyleTable(iLangID, ulCount);
    EditorTypeInfo defaultType;
    // Slot 0 gives the default colours. The count is tested first, as the table may be null.
    if (ulCount == 0 || !StyleTypeOf(pSlots[0].IDType, defaultType))
        return false;
    Ask(iEditorID, SCI_STYLESETFORE, STYLE_DEFAULT, defaultType.Foreground & kColourMask);
    Ask(iEditorID, SCI_STYLESETBACK, STYLE_DEFAULT, defaultType.Background & kColourMask);
    const SViewFont font = FontOfView(static_cast<ExtraSettings*>(SettingsRecord(ESM_ExtraSettings)), iEditorID);
    SetStringScMsg(iEditorID, SCI_STYLESETFONT, STYLE_DEFAULT, font.sFace);
    Ask(iEditorID, SCI_STYLESETSIZE, STYLE_DEFAULT, font.iSize);
    Ask(iEditorID, SCI_STYLESETBOLD, STYLE_DEFAULT, font.bBold);
    Ask(iEditorID, SCI_STYLESETITALIC, STYLE_DEFAULT, font.bItalic);
    // This copies STYLE_DEFAULT over the other styles, so it comes after the default is complete
    // and before any style gets its own look. With bOn false, the text simply keeps the default
    // look.
    Ask(iEditorID, SCI_STYLECLEARALL);
    FitLineNumberMargin(iEditorID);
    if (bOn && !ApplyStyles(iEditorID, iLangID, pSlots, ulCount))
        return false;
    // The indent guide and line number colours come last: the clearing above resets them, and a
    // pass of 7 style bits covers their numbers too.
    Ask(iEditorID, SCI_STYLESETFORE, STYLE_INDENTGUIDE, 0x555555);
    ApplyLineNumberColours(iEditorID, iLangID);
    return true;
}

bool EditorManager::ApplyStyles(int iEditorID, int iLangID, const SStyleSlot* pSlots, unsigned long ulCount)
{
    const LanguageInfo info = LanguageOf(iLangID);
    const unsigned long ulStyles = StylePassBound(info.StyleBits, ulCount);
    const SViewFont font = FontOfView(static_cast<ExtraSettings*>(SettingsRecord(ESM_ExtraSettings)), iEditorID);
    for (unsigned long i = 0; i < ulStyles; ++i)
    {
        const int iType = pSlots[i].IDType;
        EditorTypeInfo type;
        // A slot of -1 keeps the look copied from the default style.
        if (iType == -1)
            continue;
        // An unknown type falls back to type 0. When that is missing too the pass ends here, with
        // the styles before this one already changed.
        if (!StyleTypeOf(iType, type) && !StyleTypeOf(0, type))
            return false;
        const long lStyle = static_cast<long>(i);
        SetStringScMsg(iEditorID, SCI_STYLESETFONT, lStyle, font.sFace);
        Ask(iEditorID, SCI_STYLESETSIZE, lStyle, font.iSize);
        Ask(iEditorID, SCI_STYLESETFORE, lStyle, type.Foreground & kColourMask);
        Ask(iEditorID, SCI_STYLESETBACK, lStyle, type.Background & kColourMask);
        // Bold and italic follow the view's font and not the type, whose FontStyle counts here
        // just for its underline bit, 0x04.
        Ask(iEditorID, SCI_STYLESETBOLD, lStyle, font.bBold);
        Ask(iEditorID, SCI_STYLESETITALIC, lStyle, font.bItalic);
        Ask(iEditorID, SCI_STYLESETUNDERLINE, lStyle, (type.FontStyle & 0x04) != 0);
        if (IsHotspotStyle(info.Lexer, iType, 35))
        {
            // For HTML the hotspot is style 1, the lexer's tag style, whichever slot holds the
            // type; for CSS it is the slot's own style.
            const long lHotspot = info.Lexer == SCLEX_HTML ? 1 : lStyle;
            Ask(iEditorID, SCI_STYLESETHOTSPOT, lHotspot, 1);
            Ask(iEditorID, SCI_SETHOTSPOTACTIVEUNDERLINE, lHotspot, 1);
            // Indicator 0 is one for the whole view, so the last hotspot slot of the pass decides
            // its colour.
            Ask(iEditorID, SCI_INDICSETFORE, 0, type.Foreground & kColourMask);
            Ask(iEditorID, SCI_INDICSETSTYLE, 0, INDIC_PLAIN);
        }
    }
    return true;
}

bool EditorManager::IsHotspotStyle(int iLexer, int iType, int iLastCssType)
{
    // The CSS range includes its last type, which the caller chooses: styling passes 35, switching
    // hotspots on and off passes 34.
    return (iLexer == SCLEX_HTML && iType == 1) || (iLexer == SCLEX_CSS && iType >= 32 && iType <= iLastCssType);
}

void EditorManager::ApplyLineNumberColours(int iEditorID, int iLangID)
{
    const std::string sName = LanguageOf(iLangID).LangName;
    int iColoursLang = iLangID;
    // Shared colours are chosen by language name here, not by lexer as in RefreshLangSetts, so
    // another language on the HTML lexer keeps line number colours of its own.
    if (sName == "HTML 4.01" || sName == "HTML 5" || sName == "XHTML 1")
        iColoursLang = LangIdByName("HTML");
    else if (sName == "CSS 3")
        iColoursLang = LangIdByName("CSS");
    int iFore = Rgb(85, 85, 85);
    int iBack = kWhite;
    ExtraColours(iColoursLang, "LineNumbersMargin", iFore, iBack);
    Ask(iEditorID, SCI_STYLESETFORE, STYLE_LINENUMBER, iFore);
    Ask(iEditorID, SCI_STYLESETBACK, STYLE_LINENUMBER, iBack);
}

bool EditorManager::ActivateHotspots(bool bOn, int iEditorID)
{
    if (!m_bInitialized)
        return false;
    // The focus moves just when hotspots are turned on; turning them off leaves it where it is.
    if (bOn)
        m_pNeighbours->SetFocusMainEditorWindow();
    const SEditorInfo* pView = FindView(iEditorID);
    const int iLangID = pView != nullptr ? pView->iLangID : -1;
    const LanguageInfo info = LanguageOf(iLangID);
    unsigned long ulCount = 0;
    const SStyleSlot* pSlots = StyleTable(iLangID, ulCount);
    const unsigned long ulStyles = StylePassBound(info.StyleBits, ulCount);
    for (unsigned long i = 0; i < ulStyles; ++i)
    {
        const int iType = pSlots[i].IDType;
        EditorTypeInfo type;
        if (iType == -1)
            continue;
        // The type's data is not used further; the lookup makes this pass stop at the same missing
        // types as ApplyStyles.
        if (!StyleTypeOf(iType, type) && !StyleTypeOf(0, type))
            return false;
        if (!IsHotspotStyle(info.Lexer, iType, 34))
            continue;
        const long lStyle = info.Lexer == SCLEX_HTML ? 1 : static_cast<long>(i);
        // The flag is written both ways, so turning off clears what ApplyStyles or an earlier call
        // set.
        Ask(iEditorID, SCI_STYLESETHOTSPOT, lStyle, bOn);
        if (bOn)
            Ask(iEditorID, SCI_SETHOTSPOTACTIVEUNDERLINE, lStyle, 1);
    }
    return true;
}

bool EditorManager::EnableSyntaxHighlightingAll(bool bOn)
{
    if (!m_bInitialized)
        return false;
    for (const auto& view : m_mapViews)
        EnableSyntaxHighlighting(bOn, view.first);
    return true;
}
