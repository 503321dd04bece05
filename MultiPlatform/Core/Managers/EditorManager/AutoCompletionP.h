#pragma once

#include "ESM_SettingsType.h"

#include <string>
#include <utility>
#include <vector>

class LanguageKeywords;
struct SEditorCommonInfo;

// The kind of a completion list.
enum ACWordTypes : int
{
    ACW_TagNames = 0,
    ACW_AttributeNames = 1,
    ACW_AttributeValues = 2,
    ACW_CssProperties = 3,
    ACW_Other = 4,
};

// A tag name found in the text; start is -1 when there is none.
struct TagInfo
{
    std::string name;
    int start = -1;
    int length = 0;
    int caretOffset = 0;
    bool opening = false;
};

// The auto-completion engine of one language. It reaches the active view and
// the interface only through the editor manager's callbacks.
class AutoCompletionP
{
public:
    typedef bool (*PFN_ShowAutoComp)(void* pContext, int iTypedLength, const std::string& sList);
    typedef bool (*PFN_HideAutoComp)(void* pContext);
    typedef bool (*PFN_Settings)(void* pContext, ESM_SettingsType eType, void*& pRecord);
    typedef bool (*PFN_SendScMsg)(void* pContext, int iMessage, long lWParam, long lLParam, long& lResult);

    AutoCompletionP();
    ~AutoCompletionP();
    AutoCompletionP(const AutoCompletionP&) = delete;
    AutoCompletionP& operator=(const AutoCompletionP&) = delete;

    bool Init(bool bInterfaceList, int iLexer, int iLangID, PFN_ShowAutoComp pfnShow, PFN_HideAutoComp pfnHide,
              PFN_Settings pfnSettings, PFN_SendScMsg pfnSendScMsg, void* pContext);
    void Release();

    void SetAutoCompCBs(PFN_ShowAutoComp pfnShow, PFN_HideAutoComp pfnHide, PFN_Settings pfnSettings, void* pContext);
    void RegisterScQueryCallback(PFN_SendScMsg pfnSendScMsg, void* pContext);

    // False while not initialised.
    bool SendScMsg(int iMessage, long lWParam, long lLParam, long& lResult);

    void SetKeys(const std::string& sKeys) { m_sKeys = sKeys; }
    const std::string& GetKeys() const { return m_sKeys; }

    bool SetHTMLScriptsKeywords(const std::string& sPHP, const std::string& sJavaScript, const std::string& sPython,
                                const std::string& sVBScript);
    bool SetCssClassIDs(const std::string& sClasses, const std::string& sIDs);
    bool SetHTMLClassIDsAndPresentTags(const std::string& sClasses, const std::string& sIDs, const std::string& sTags);
    void EnableAutocompBox(bool bEnable) { m_bListEnabled = bEnable; }

    bool IsInitialised() const { return m_bInitialized; }
    bool IsListEnabled() const { return m_bListEnabled; }
    int GetLexer() const { return m_iLexer; }
    int GetLangID() const { return m_iLangID; }
    const std::string& GetPHPKeywords() const { return m_sPHPKeywords; }
    const std::string& GetJavaScriptKeywords() const { return m_sJavaScriptKeywords; }
    const std::string& GetPythonKeywords() const { return m_sPythonKeywords; }
    const std::string& GetVBScriptKeywords() const { return m_sVBScriptKeywords; }
    const std::string& GetCssClasses() const { return m_sCssClasses; }
    const std::string& GetCssIDs() const { return m_sCssIDs; }
    const std::string& GetPageClasses() const { return m_sPageClasses; }
    const std::string& GetPageIDs() const { return m_sPageIDs; }
    const std::string& GetPageTags() const { return m_sPageTags; }

    // Completion context and lists.
    void ProcessTextModified(bool bForced);
    void ShowAutoComp(int iTypedLength, const std::string& sList, ACWordTypes eKind);
    void HideAutoComp();
    void SetStringScMsg(int iMessage, long lWParam, const std::string& sText);
    std::string GetTextRangeScMsg(int iFrom, int iTo);
    bool IsInsideComment();
    bool IsInsideText();
    bool IsPartOfHTMLTag(int iPos);
    bool IsInsideClassOrIDCSSValue(bool& rbClass);
    bool IsInsideCSSClass(int iPos);
    bool IsInsideCSSID(int iPos);
    bool IsInsideTagKey(int iPos, long lStyle);
    bool IsInsideParam(int iPos);
    bool IsInsidePHP();
    bool IsInsideJavaScript();
    bool IsInsidePython();
    bool IsInsideVBScript();
    bool IsInsideValue();
    bool IsInsideCSSProperty(int iPos);
    bool IsInsideCSSValue(int iPos);
    bool IsInsideTag(int iPos);
    std::string GetCurrentTagKey();
    std::string GetCurrentParamKey(int iPos);
    std::string GetCurrentCSSProperty(int iPos);

    // Insertion, auto-close and matching tags.
    void OnChar(const char& c);
    void OnDelete() { ProcessTextModified(false); }
    void OnAutoSelection(const std::string& sWord);
    void OnMultipleAutoSelection(const std::string& sWord, bool bIsLast, bool bIsFirst);
    int InsertTextInActivePositions(const std::string& sText, int iCaretOffset);
    int RemoveSelectionInActivePositions();
    void ClearAdditionalSelection();
    bool HandleXml(char c);
    bool HandleBrackets(char c);
    // A "}" typed right before a closing brace the editor inserted itself
    // steps over it: the caret moves behind it and nothing is typed; false
    // when the brace at the caret was not inserted by the editor.
    bool StepOverInsertedBrace();
    std::string FindOpenXmlTag(const char* pText, int iLength);
    void HighlightTags();
    // The user is about to change the tag name at the caret. When that name is
    // edited together with its partner, the partner gets its caret now, so that
    // the component changes both names in one step; false when it is not.
    bool BeginTagPairEdit();
    TagInfo GetCurrentTagInfo(int iPos);
    TagInfo GetMatchingTagInfo(const TagInfo& rInfo);
    void AddIndicator(int iStart, int iLength);
    // Clears every run of the tag indicator, and only those.
    void ClearIndicators();
    int GetTagEditState() const { return m_iTagEditState; }
    int GetTypedLength() const { return m_iTypedLength; }
    ACWordTypes GetShownKind() const { return m_eShownKind; }

private:
    static constexpr int kNoTagEdit = 3;

    // The main selection and its mirror in the partner name; the text length
    // tells whether the text changed since they were found.
    struct SPairMirror
    {
        long lCaret = -1;
        long lAnchor = -1;
        long lMirrorCaret = -1;
        long lMirrorAnchor = -1;
        long lTextLength = -1;
    };

    // The answer of one message; -1 when nothing answered.
    long Query(int iMessage, long lWParam = 0, long lLParam = 0);
    // The unsigned byte at a position, 0 outside the text.
    int CharAt(int iPos);
    int StyleAt(int iPos);
    void StyleNear(long lFrom, long lTo);
    int Before(int iPos);
    int TextLength();
    // Where a walk back over unstyled text from a position stops.
    int WalkBack(int iStart);
    // The nearest position at or below iFrom whose byte is one of pStops; -1 when none.
    int FindBack(int iFrom, const char* pStops, size_t nStops);
    // The run of bytes from iFrom forwards up to the first of pStops or the end.
    std::string ReadForward(int iFrom, const char* pStops, size_t nStops);
    std::string TypedWord(int iCaret);
    static std::string FilterList(const std::string& sSource, const std::string& sWord);
    SEditorCommonInfo CommonInfo();
    const LanguageKeywords* Keywords();
    std::string AttributesOf(const std::string& sTag);
    std::string ValuesOf(const std::string& sTag, const std::string& sAttribute);
    void ChooseCssSource(int iCaret, std::string& rsSource, ACWordTypes& reKind, bool& rbMark);
    void ChooseHtmlSource(int iCaret, std::string& rsSource, ACWordTypes& reKind, bool& rbMark);
    int ScriptOfStyle(int iStyle) const;
    bool HasSingleValue();
    void CloseTag(int iCaret, int iLast, const std::string& sName, bool bSelfClosed);
    void InsertAfterPick(const std::string& sWord, bool bWhole);
    void IndentBetweenBraces(int iLine);
    void CacheText(bool bOn);
    // The runs (start, length) that carry the tag indicator, in order.
    std::vector<std::pair<int, int>> MarkedRuns();
    void MarkTagPair(const TagInfo& rInfo, const TagInfo& rMatch);
    // Whether the view already holds the mirror selection and then the main one.
    bool HasSelections(const SPairMirror& rMirror);
    void FindTagPair(int iCaret, TagInfo& rInfo, TagInfo& rMatch);
    // False when the pair may not be edited together from this selection.
    bool MirrorOf(long lCaret, const TagInfo& rInfo, const TagInfo& rMatch, SPairMirror& rMirror);
    static int EditStateOf(const TagInfo& rInfo);
    // The component's whole-word find; iTo below iFrom searches backwards.
    long FindWholeWord(const std::string& sWord, long lFrom, long lTo, long& rlEnd);

    bool m_bInitialized;
    std::string m_sKeys;
    int m_iTypedLength;
    bool m_bMarkup;
    int m_iLexer;
    int m_iLangID;
    int m_iCaretStyle;
    bool m_bInterfaceList;
    bool m_bListEnabled;
    PFN_SendScMsg m_pfnSendScMsg;
    void* m_pScContext;
    PFN_ShowAutoComp m_pfnShow;
    PFN_HideAutoComp m_pfnHide;
    PFN_Settings m_pfnSettings;
    void* m_pContext;
    std::string m_sPHPKeywords;
    std::string m_sJavaScriptKeywords;
    std::string m_sPythonKeywords;
    std::string m_sVBScriptKeywords;
    std::string m_sCssClasses;
    std::string m_sCssIDs;
    std::string m_sPageClasses;
    std::string m_sPageIDs;
    std::string m_sPageTags;
    ACWordTypes m_eShownKind;
    int m_iTagEditState;
    // Where the partner's caret goes, as the last caret update found it.
    SPairMirror m_mirror;
    // A key was typed into the pair since the last caret update.
    bool m_bPairTyped = false;
    // The view's own text while a search reads it and nothing changes it.
    const char* m_pTextCache = nullptr;
    int m_iCacheLength = 0;
};
