/*
 * Gives the program one access point to the editor manager, and gives the manager a way out to the
 * interface, the settings and the references. The forwarders work from the end of InitPreInterface
 * until Done and answer false outside that span. Results other than plain success travel through
 * reference parameters, which such a false leaves untouched. The static callbacks go the other way
 * and depend on the other binders' instances, not on this one.
 */
#pragma once

#include "BaseBinders.h"
#include "ERM_TypeInfo.h"
#include "ESM_SettingsType.h"
#include "EditorManager.h"

#include <atomic>
#include <string>

// Owns the editor manager: the editing component views and their documents.
class EditorBinder : public BaseBinders
{
public:
    // Creation alone does not make the binder usable; InitPreInterface must follow before a
    // forwarder can succeed.
    static void CreateInstance();
    static EditorBinder* GetThis();
    static void ReleaseInstance();
    static bool HasInstance();

    EditorBinder();
    // Deletes the manager as well when Done has not been called before.
    ~EditorBinder() override;

    // Setup is split into two stages for this binder, so the single-step form builds nothing and
    // reports failure. InitPreInterface followed by InitPostInterface takes its place.
    bool Init() override { return false; }
    bool InitPreInterface() override;
    bool InitPostInterface() override;
    // May be called more than once or left to the destructor.
    void Done() override;
    bool Clear() override;

    // Tests put stand-ins of the neighbours in through it.
    EditorManager* GetManager() { return m_pManager; }

    // pOutput must already point to storage that suits eCode, because a pointer set by the manager
    // does not come back. The callbacks ToSettingsGetInfo and ToReferenceGetInfo differ in this:
    // they take the pointer by reference.
    bool GetInfo(EEM_TypeInfo eCode, void* pInput, void* pOutput, int& iNumber);
    bool SetInfo(EEM_TypeInfo eCode, void* pInput, int iNumber);

    // Forwarders to the manager.
    bool OnChar(unsigned char);
    bool OnDelete();
    bool OnLinesChanged(int iEditorID);
    bool OnAutoSelection(const std::string&);
    bool OnMultipleAutoSelection(const std::string&, bool, bool);
    bool OnUIUpdated(int);
    // This and the next two return the manager's own answer, unlike the notifications above them.
    bool OnModifyAttemptReadOnly(int);
    bool OnInputWhileLoading(int);
    bool OnInsertWhileLoading(int, const std::string&);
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
    bool ShowsWholeText(int, const std::string&);
    bool GetCurStrContent(int, std::string&);
    bool ModifyCurStrContent(int, const std::string&, bool, bool);
    bool SetContentInEditor1(int, int, int, const std::string&, bool, bool);
    bool SetContentInEditor2(int, int, int, const std::string&, bool, bool);
    // Has no parameter for the editor type; the main editor is implied, as in ClearContent.
    bool SetCurStrContent(int, int, int, const std::string&, bool, bool);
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
    bool ClearContent(int);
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
    bool StartEditSimul(int, int);
    bool StepOverInsertedBrace(int, bool&);
    bool RemoveEditSimul(int);
    bool CheckIdClassTooltip(int);
    bool CallTipClicked();
    bool ShowTooltip(const std::string&);
    bool ShowTooltip(int, const std::string&);

    // Static, so that their addresses can be registered as ordinary functions, with pUserParam in
    // the place of a this pointer. True from this one does not confirm that a controller was
    // there.
    static bool ToInterfaceRefreshEditor(void* pUserParam, EEM_RefreshCode eCode, void* pRecord);
    // False, with the result untouched, when no controller took the message.
    static bool ToInterfaceSendScMsg(void* pUserParam, int iEditorId, int iMessage, long lWParam, long lLParam, long& lResult);
    // pRecord is a reference so that a pointer supplied by the settings side can get back to the
    // manager.
    static bool ToSettingsGetInfo(void* pUserParam, ESM_SettingsType eType, void*& pRecord);
    static bool ToReferenceGetInfo(void* pUserParam, ERM_TypeInfo eCode, void* pInput, void*& pOutput, int& iNumber);
    static bool ToReferenceSetInfo(void* pUserParam, ERM_TypeInfo eCode, void* pInput, int iNumber);

private:
    // Atomic because WithBinder may read it on a worker thread, while creation and release write
    // it.
    static std::atomic<EditorBinder*> m_pThis;
    // Owned by the binder. It is null before InitPreInterface and after Done, so GetManager can
    // return null even though the binder exists.
    EditorManager* m_pManager;
};
