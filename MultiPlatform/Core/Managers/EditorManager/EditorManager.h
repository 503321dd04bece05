#pragma once

#include "EEM_RefreshCode.h"
#include "EEM_TypeInfo.h"
#include "ManagerCallbacks.h"

#include "DocumentLoad.h"
#include "EEM_EditorType.h"
#include "EditorNeighbours.h"
#include "EditorRecords.h"

#include <wx/timer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class AutoCompletionP;
struct SBlockInfo;
struct SEditorCommonInfo;
class EditorTypeInfo;
class LanguageInfo;
class LanguageKeywords;
struct SStyleSlot;

// The editor engine's manager: the editing component views and their
// documents, reached only through the callbacks its binder registers.
class EditorManager
{
public:
    EditorManager();
    virtual ~EditorManager();
    EditorManager(const EditorManager&) = delete;
    EditorManager& operator=(const EditorManager&) = delete;

    bool InitPreInterface();
    bool RegisterCallback(PFN_RefreshCallback<EEM_RefreshCode> pfnRefresh, PFN_SendScMsgCallback pfnSendScMsg,
                          PFN_SettingsQueryCallback pfnSettings, PFN_ReferenceQueryCallback pfnReferenceQuery,
                          PFN_ReferenceCommandCallback pfnReferenceCommand, void* pUserParam);
    bool InitPostInterface(bool bOwnList);
    void Done();
    bool Clear() { return m_bInitialized; }
    const char* GetLastError() const { return m_sLastError.c_str(); }

    // Tests put their own neighbours in place of the binders.
    void SetNeighbours(std::unique_ptr<EditorNeighbours> pNeighbours);

    // The only channel to the views; false when not initialised.
    bool SendScMsg(int iEditorID, int iMessage, long lWParam, long lLParam, long& lResult);
    void SetStringScMsg(int iEditorID, int iMessage, long lWParam, const std::string& sText);
    void SetColorScMsg(int iEditorID, int iMessage, long lWParam, int iRed, int iGreen, int iBlue);

    // The engines' callbacks: each acts on the active view and answers true.
    static bool ToEditorShowAutoComp(void* pManager, int iTypedLength, const std::string& sList);
    static bool ToEditorHideAutoComp(void* pManager);
    static bool ToEditorSendScMsg(void* pManager, int iMessage, long lWParam, long lLParam, long& lResult);
    // The settings getter with the binder's own first argument, not the manager.
    static bool ToEditorSettings(void* pManager, ESM_SettingsType eType, void*& pRecord);
    bool ShowAutoComp(int iTypedLength, const std::string& sList);
    bool HideAutoComp(int iEditorID);

    bool GetInfo(EEM_TypeInfo eCode, void* pInput, void*& pOutput, int& iNumber);
    bool SetInfo(EEM_TypeInfo eCode, void* pInput, int iNumber);
    bool ToggleFold(bool bAdd, SBlockInfo* pBlock, bool bWithMarkers);

    // Views and their documents.
    bool CreateNewEditor(int iEditorID, EEM_EditorType eType);
    bool InitNewEditor(int iEditorID);

    // Language settings, view options and folding.
    bool RefreshLangSetts(int iEditorID);
    bool RefreshMixedSetts(int iEditorID);
    bool RefreshCommonSetts(int iEditorID);
    bool EnableSyntaxHighlighting(bool bOn, int iEditorID);
    bool EnableFolding(bool bOn, int iEditorID);
    bool ShowLineNumbers(bool bShow, int iEditorID);
    // The document's line count changed: the line-number margin follows it.
    bool OnLinesChanged(int iEditorID);
    bool ShowWhiteSpace(bool bShow, int iEditorID);
    bool EnableAutoCompletion(bool bOn, int iEditorID);
    bool SetLexerScProperty(int iEditorID, const std::string& sName, const std::string& sValue);
    // The engine of a language, null when there is none.
    AutoCompletionP* GetEngine(int iLangID) const;

    // Operations its binder forwards.
    bool OnChar(unsigned char);
    bool OnDelete();
    bool OnAutoSelection(const std::string&);
    bool OnMultipleAutoSelection(const std::string&, bool, bool);
    bool OnUIUpdated(int);
    bool OnModifyAttemptReadOnly(int);
    // True while the view's page is still loading: a key or a click waits
    // for the whole text.
    bool OnInputWhileLoading(int);
    // Text the component was about to put into a page still loading: it goes
    // in at the page's caret once the text is whole. True when it was kept.
    bool OnInsertWhileLoading(int iEditorID, const std::string& sText);
    bool ProcessTextModified(bool);
    bool EnableAutocompBox(bool, int);
    bool SetLangId(int, int);
    bool LoadCssClassIdKeywords(int, const std::string&, const std::string&);
    bool LoadHTMLClassIdAndTagsKeywords(int, const std::string&, const std::string&, const std::string&);
    bool RefreshAllEditorSettings();
    bool ChangeTabWidth(int, int);
    bool ShowLineNumbersAll(bool);
    bool ShowWhiteSpaceAll(bool);
    bool EnableSyntaxHighlightingAll(bool);
    bool EnableAutoCompletionAll(bool);
    bool Undo();
    bool Redo();
    bool Cut();
    bool Copy();
    bool Paste();
    bool Delete();
    bool SelectAll();
    bool GoToPosition(int, int);
    bool GoToLineNotFocus(int, int);
    bool HighlightLineNotFocus(int, int);
    bool ScrollCaret();
    bool GoToLine(int, int);
    bool InsertText(const std::string&, int);
    bool InsertTextAtPos(int, const std::string&, int);
    bool ToggleBookmark(bool, int, long&, int);
    bool InsertTextAndSetPos(const std::string&, int);
    bool InsertTextAndSetPos(int, const std::string&, int);
    bool GetCaretPosition(int, long&);
    bool GetFirstVisibleLine(int, long&);
    bool PrepareForSearch(bool);
    bool FindText(bool, bool, bool, bool, const std::string&, long&, bool);
    bool FindTextInLine(bool, bool, bool, bool, const std::string&, long&, int&, int&);
    bool FindLastText(bool);
    bool ReplaceAndFind(const std::string&, bool, bool, bool, const std::string&, long&);
    bool ReplaceAll(const std::string&, bool, bool, bool, const std::string&, int&);
    bool IsRectangularSelection(bool&);
    bool GetSelectedText(std::string&);
    bool GetSelectedText(int, std::string&);
    bool ReplaceSelectedText(const std::string&);
    bool ReplaceSelectedText(int, const std::string&);
    bool MoveBlockRight();
    bool MoveBlockLeft();
    bool MoveBlockUp();
    bool MoveBlockDown();
    bool RapidSelectionUp();
    bool RapidSelectionDown();
    bool CanCopy(bool&);
    bool CanUndo(bool&);
    bool CanRedo(bool&);
    bool CanPaste(bool&);
    bool CanFindNext(bool&);
    bool HoldsWholeText(int);
    bool ShowsWholeText(int iEditorID, const std::string& sText);
    bool GetCurStrContent(int, std::string&);
    bool ModifyCurStrContent(int, const std::string&, bool, bool);
    bool SetContentInEditor1(int, int, int, const std::string&, bool, bool);
    bool SetContentInEditor2(int, int, int, const std::string&, bool, bool);
    bool SetCurStrContent(int, int, int, const std::string&, bool, bool, EEM_EditorType);
    bool ClosingFile(int, int);
    bool PrintCurContent();
    bool SetActiveEditorID(int);
    bool SetFocus(int, bool);
    bool SetFocusEditor1(int, bool);
    bool SetFocusEditor2(int, bool);
    bool SetActiveEditor1(int);
    bool SetActiveEditor2(int);
    bool OnEditorActivate(int);
    bool OnEditorDeActivate(int);
    bool ClearContent(int, EEM_EditorType);
    bool ClearContentInEditor1(int);
    bool ClearContentInEditor2(int);
    bool ClearSelection();
    bool GetActiveEditorID(int&);
    bool GetFileID(int, int&);
    bool GetEditor1FileID(int, int&);
    bool GetEditor2FileID(int, int&);
    bool SetFileID(int, int);
    bool GetEditorType(int, EEM_EditorType&);
    bool GetActiveEditorFileID(int&);
    bool GetActiveEditorType(EEM_EditorType&);
    bool GetLineCount(int&);
    bool IsActiveMain(bool&);
    bool HighlightTag(const std::string&, int, const std::string&);
    bool GetClickedTagText(const std::string&, int, const std::string&, std::string&);
    bool ReplaceCurrentNodeWithEditedNode(std::string&, const std::string&);
    bool RemoveAllRulesMarkers(int);
    bool MarkRule(int, int, int);
    bool FoldAll(int);
    bool UnfoldAll(int);
    bool ExpandLine(int, int);
    bool CheckBraceHighligthing(int);
    bool ActivateHotspots(bool, int);
    bool AddQuotes(int, char, bool&);
    bool CheckEditSimul(int, int);
    // A character key the view lets the component type: a tag name edited
    // together with its partner gets the partner's caret before it.
    bool StartEditSimul(int iEditorID, int iKey);
    // A "}" key in the view, before the component types it: bStepped tells
    // that it stepped over a closing brace the editor had inserted, so that
    // the component must not type it.
    bool StepOverInsertedBrace(int iEditorID, bool& bStepped);
    bool RemoveEditSimul(int);
    bool CheckIdClassTooltip(int);
    bool CallTipClicked();
    bool ShowTooltip(const std::string&);
    bool ShowTooltip(int, const std::string&);
    bool IsInsideTag(int iEditorID, long lPos);
    std::string GetTextRangeScMsg(int iEditorID, int iFrom, int iTo);
    bool ResetSearchRange();

private:

    // The answer of one message, -1 when the channel did not answer.
    long Ask(int iEditorID, int iMessage, long lWParam = 0, long lLParam = 0);
    bool Refresh(EEM_RefreshCode eCode, void* pRecord);
    bool RefreshWithId(EEM_RefreshCode eCode, int iEditorID);
    // A settings record of that type, null when there is none.
    void* SettingsRecord(ESM_SettingsType eType);
    SEditorCommonInfo CommonInfo();
    SEditorInfo* FindView(int iEditorID);
    // The engine of the active view's language while completion is on, else null.
    AutoCompletionP* TypingEngine();

    // Documents.
    void KeepOutgoingDocument(int iEditorID, int iCurFileID);
    void ShowDocumentOf(int iEditorID, int iFileID, EEM_EditorType eType);
    void ReplaceText(int iEditorID, const std::string& sText);
    void ReplaceChangedPart(int iEditorID, const std::string& sText);
    void LoadText(int iEditorID, const std::string& sText);
    // A long text is made a document on a worker while the view shows an
    // empty read-only one; the finished document is swapped in. What is put
    // on the page meanwhile is kept here and applied to the whole text.
    struct SPendingMark
    {
        int iHandle;
        int iLine;
        int iMarker;
    };
    struct SPendingInsert
    {
        std::string sText;
        long lCaretOffset;
    };
    struct SLoading
    {
        int iEditorID = -1;
        int iFileID = -1;
        long lPlaceholder = 0;
        bool bReadOnlyAfter = false;
        // Where the view goes once the text is whole.
        long lCaret = 0;
        long lFirstLine = 0;
        std::vector<SPendingMark> vMarks;
        // Handles given meanwhile count down from -2: never a handle of the
        // component's, nor its "no marker" -1.
        int iNextHandle = -2;
        std::vector<SPendingInsert> vInserts;
        std::unique_ptr<DocumentLoad> pLoad;
    };
    bool StartLoad(int iEditorID, const std::string& sText, bool bReadOnlyAfter);
    static void OnLoaded(const std::weak_ptr<EditorManager*>& wManager, const std::weak_ptr<SLoading>& wLoading);
    void FinishLoad(int iEditorID);
    void SetUpLoaded(int iEditorID, SLoading& loading);
    void ApplyPending(int iEditorID, const SLoading& loading);
    std::shared_ptr<SLoading> TakeLoad(int iEditorID);
    SLoading* LoadOf(int iEditorID);
    void EndLoad(int iEditorID);
    void LeaveLoad(int iEditorID, int iNextFileID);
    // The requests of other managers on a page still loading.
    int LoadingLine(const SLoading& loading, long lPosition) const;
    int PendingMarkLine(const SLoading& loading, int iHandle) const;
    int PendingMarkerMask(const SLoading& loading, int iLine) const;
    int AddPendingMark(SLoading& loading, int iLine, int iMarker);
    void DeletePendingMarks(SLoading& loading, int iLine, int iMarker, int iHandle = 0);
    bool QueryWhileLoading(EEM_TypeInfo eCode, void* pInput, int& iNumber);
    bool CommandWhileLoading(EEM_TypeInfo eCode, void* pInput, int iNumber);
    bool InsertWhileLoading(int iEditorID, const std::string& sText, long lCaretOffset);
    bool DocumentHolds(int iEditorID, const std::string& sText);
    int WindowEditorID(int iInterfaceID, bool bMain);
    bool FocusWindowEditor(int iInterfaceID, bool bMain);

    int LineNumberWidth(int iEditorID);
    void FitLineNumberMargin(int iEditorID);
    void ReserveLineStates(int iEditorID);
    void ReserveLineStatesNow(int iEditorID);
    bool ReserveLineStatesLater(int iEditorID);
    void ReserveLineStatesIfFar(int iEditorID);
    void OnLineStatesTimer();

    // Language settings.
    LanguageInfo LanguageOf(int iLangID);
    int LangIdByName(const std::string& sName);
    const LanguageKeywords* KeywordSetsOf(int iLangID);
    std::string KeywordList(const char* pLangName, int iList);
    void CreateEngine(int iLangID, int iLexer, const LanguageKeywords* pLangKeywords);
    bool ExtraColours(int iLangID, const char* pName, int& iForeground, int& iBackground);
    void ApplyExtraColours(int iEditorID, int iLangID);
    void ApplyLineNumberColours(int iEditorID, int iLangID);
    bool StyleTypeOf(int iStyleType, EditorTypeInfo& rOut);
    const SStyleSlot* StyleTable(int iLangID, unsigned long& rCount);
    static unsigned long StylePassBound(int iStyleBits, unsigned long ulCount);
    static bool IsHotspotStyle(int iLexer, int iType, int iLastCssType);
    bool ApplyStyles(int iEditorID, int iLangID, const SStyleSlot* pSlots, unsigned long ulCount);

    // Requests.
    int CaretLine(int iEditorID);
    bool GoToBookmark(const SEditorMarkerHandle& rMarker);
    void SetBlockInfo(EEM_TypeInfo eCode, void* pInput, int iNumber);
    bool LinesInDocument(int iEditorID, int iStart, int iEnd);
    bool BlockIsValid(int iEditorID, int iStart, int iEnd);

    // Editing commands and typing hooks.
    static bool IsWindowEditor(int iEditorID) { return iEditorID == 0 || iEditorID == 1; }
    bool SendToActive(int iMessage, long lWParam = 0, long lLParam = 0);
    // The active view when it is known and has the keyboard focus, else -1.
    int FocusedActiveView();
    bool MenuCheck(bool& rbOut, int iMessage);
    void IndentNewLine();
    // Hides the list, inserts at the caret, moves the caret by the offset and focuses the view.
    void InsertAtCaret(int iEditorID, const std::string& sText, int iOffset);
    // The caret display shows the caret of the active editor, or, while no
    // editor is active, of the one that was active last.
    void ReportCaret(int iEditorID);
    // The bytes between two positions, NUL bytes included; "" outside the text.
    std::string TextRange(int iEditorID, long lFrom, long lTo);

    // Search.
    static std::string StringToLow(const std::string& sText);
    static int SearchFlags(bool bMatchCase, bool bWordStart, bool bWholeWord);
    void StoreSearch(bool bMatchCase, bool bWordStart, bool bWholeWord, const std::string& sText);
    // Stores the search and sets its flags on the active view; false for an
    // empty text, which finds nothing.
    bool StartSearch(bool bMatchCase, bool bWordStart, bool bWholeWord, const std::string& sText, long& rlPos);
    long SearchInTarget(int iEditorID, long lStart, long lEnd, const std::string& sText);
    void SetSearchRange();
    void RevealLine(int iEditorID, long lLine);
    bool ReadSelectedText(int iEditorID, std::string& sText);
    bool ReplaceSelection(int iEditorID, const std::string& sReplacement);

    // Block moves.
    void SelectedLines(int iEditorID, int& iFirst, int& iLast);
    void SelectLines(int iEditorID, int iFirst, int iLast);
    bool IndentLines(int iEditorID, int iDelta);
    bool MoveBlockSideways(bool bRight);
    bool IndentRectangle(int iEditorID);
    bool UnindentRectangle(int iEditorID);
    int ReachableColumn(int iEditorID, int iFirst, int iLast, int iFrom, int iGoal);
    void UnindentRectangleLine(int iEditorID, int iLine, int iColumn, int iFrom);
    std::string LineEnd(int iEditorID);
    bool BlockAtLine(int iLine, SBlockInfo& rBlock);
    void TellReferences(ERM_TypeInfo eCode, SBlockInfo& rBlock, int iNumber);
    void MoveBoundary(int iEditorID, SBlockInfo& rBlock, int iFromLine, int iToLine);
    void MoveLineTo(int iEditorID, int iLine, int iTargetLine);
    // The selected lines of a stream selection; false for a rectangle.
    bool StreamLines(int iEditorID, int& iFirst, int& iLast);
    void AppendLineEnd(int iEditorID);
    void DropBlock(int iEditorID, SBlockInfo& rBlock);
    void EndLineMove(int iEditorID, int iFirst, int iLast);

    // Tags, braces, quotes and call tips.
    bool IsHtmlLanguage(int iEditorID, bool bCallTipOnly);
    int ActiveWindowID();
    int MainViewID();
    void SetBraceColour(int iEditorID, int iStyle, long lFore, long lBack);
    bool WrapSelections(int iEditorID, char cQuote);
    bool InsideTagAfterDefault(int iEditorID, long lPos);
    long FindTagByIndex(int iEditorID, const std::string& sTag, int iIndex);
    void SelectWholeLine(int iEditorID, long lLine, int iScrollBack);
    bool LocateClickedTag(const std::string& sTag, int iIndex, std::string* pText);
    size_t EditedNodeOffset(int iEditorID, const std::string& sText, const std::string& sOld);

    bool m_bInitialized;
    bool m_bPreInitialized;
    std::string m_sLastError;
    PFN_RefreshCallback<EEM_RefreshCode> m_pfnRefresh;
    PFN_SendScMsgCallback m_pfnSendScMsg;
    PFN_SettingsQueryCallback m_pfnSettings;
    PFN_ReferenceQueryCallback m_pfnReferenceQuery;
    PFN_ReferenceCommandCallback m_pfnReferenceCommand;
    void* m_pUserParam;
    int m_iActiveEditorId;
    // The editor whose caret the caret display shows; -1 before the first.
    int m_iCaretShownId = -1;
    int m_iLastMatch;
    int m_iCallTipFileID;
    int m_iCallTipLine;
    std::map<int, SEditorInfo> m_mapViews;
    std::map<int, long> m_mapDocuments;
    std::map<int, std::shared_ptr<SLoading>> m_mapLoads;
    // Views whose document is due room for its line states: editor id to
    // the document that was shown.
    std::map<int, long> m_mapLineStatesDue;
    // The documents of views whose room waits until they are scrolled far.
    std::map<int, long> m_mapLineStatesWanted;
    std::unique_ptr<wxTimer> m_pLineStatesTimer;
    std::map<int, AutoCompletionP*> m_mapEngines;
    bool m_bOwnList;
    int m_iSearchStart;
    int m_iSearchEnd;
    bool m_bSearchMatchCase;
    bool m_bSearchWordStart;
    bool m_bSearchWholeWord;
    std::string m_sLastSearchText;
    std::unique_ptr<EditorNeighbours> m_pNeighbours;
    // What a worker's report holds to reach the manager: gone with it.
    std::shared_ptr<EditorManager*> m_pSelf;
};
