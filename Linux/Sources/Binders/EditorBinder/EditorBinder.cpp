/*
 * Puts one process-wide object between the application and the editor manager and carries calls
 * both ways. Inbound calls pass through the base's forwarding templates, which refuse them until
 * InitPreInterface has built the manager and raised the initialised flag. Outbound calls leave the
 * manager through the static callbacks registered there, which reach the controller through
 * MasterBinder and the settings and reference binders through WithBinder. The order is
 * CreateInstance, InitPreInterface, InitPostInterface, normal use, then Done or ReleaseInstance.
 * True from a ForwardTrue method means only that the manager was called, while a ForwardAnswer
 * method hands on the manager's own verdict.
 */
#include "EditorBinder.h"

#include "MasterBinder.h"
#include "ReferenceBinder.h"
#include "SettingsBinder.h"

// Constant-initialised, so HasInstance can already answer false from the constructors of other
// static objects.
std::atomic<EditorBinder*> EditorBinder::m_pThis{nullptr};

void EditorBinder::CreateInstance()
{
    // A repeated call keeps the first binder. The null test and the store are two separate steps,
    // so the first calls must not run on two threads at once.
    CreateOne(m_pThis);
}

EditorBinder* EditorBinder::GetThis()
{
    // Ends the process rather than returning null, so callers need no null test but must know that
    // CreateInstance has run. Code that cannot know this asks HasInstance or goes through
    // WithBinder. The pointer is borrowed and dies with ReleaseInstance.
    return GetOne(m_pThis);
}

void EditorBinder::ReleaseInstance()
{
    // The swap to null waits for statics that are still inside WithBinder, and later ones find no
    // instance. Because the destructor then runs without the lock, a callback made during the
    // deletion can take the lock shared without blocking on its own thread. With no instance this
    // deletes null, which does nothing.
    ReleaseOne(m_pThis);
}

bool EditorBinder::HasInstance()
{
    // A bare snapshot: the answer may be out of date at once unless the caller holds the lifetime
    // lock, as WithBinder does between this test and GetThis.
    return m_pThis.load() != nullptr;
}

// No manager is built yet, so a new binder answers false from its forwarders until
// InitPreInterface has run.
EditorBinder::EditorBinder() : m_pManager(nullptr) {}

EditorBinder::~EditorBinder()
{
    // The base class does not know m_pManager, so the manager has to be deleted here. Done is
    // virtual, but inside this destructor the call resolves to this class's version. After an
    // earlier Done the flag is already down and nothing is deleted twice.
    Done();
}

bool EditorBinder::InitPreInterface()
{
    // False means that a manager is already in place. It keeps its state, and the last error is
    // not cleared either.
    if (!BeginInit(m_pManager))
        return false;
    // The manager prepares itself before it is given its callbacks, so this step cannot count on
    // reaching the interface or the other binders through them.
    m_pManager->InitPreInterface();
    // The binder goes along as the user parameter, yet the five statics leave that parameter
    // unnamed and find their targets through the other binders' singletons.
    m_pManager->RegisterCallback(ToInterfaceRefreshEditor, ToInterfaceSendScMsg, ToSettingsGetInfo, ToReferenceGetInfo,
                                 ToReferenceSetInfo, this);
    // Raised last: until here the forwarders, Clear and Done behave as if there were no manager,
    // so a call that comes back into this binder during the steps above gets false and not a
    // half-prepared manager.
    m_bInitialized = true;
    return true;
}

bool EditorBinder::InitPostInterface()
{
    // The second stage needs the manager built by the first, so it fails without effect before
    // InitPreInterface and after Done. The flag does not change here, so a repeated call reaches
    // the manager again.
    if (!m_bInitialized)
        return false;
    m_pManager->InitPostInterface(true);
    return true;
}

void EditorBinder::Done()
{
    // The pointer is set to null and the flag lowered along with the deletion, so InitPreInterface
    // can later build a fresh manager on the same binder. No lifetime lock is taken, so no other
    // thread may be inside a forwarder at this moment.
    DeleteManager(m_pManager);
}

bool EditorBinder::Clear()
{
    if (!m_bInitialized)
        return false;
    // Unlike Done, this keeps the manager and the flag, so the forwarders go on working without a
    // new initialisation.
    m_pManager->Clear();
    return true;
}

// True means that the manager was called, not that it knew eCode or wrote anything. A caller that
// has to tell the difference should put known values in the target and in iNumber first. On false
// neither has been touched.
bool EditorBinder::GetInfo(EEM_TypeInfo eCode, void* pInput, void* pOutput, int& iNumber)
{
    if (!m_bInitialized)
        return false;
    // The manager writes through the caller's pointer; a change of the
    // pointer itself stays in this copy.
    void* pTarget = pOutput;
    m_pManager->GetInfo(eCode, pInput, pTarget, iNumber);
    return true;
}

bool EditorBinder::SetInfo(EEM_TypeInfo eCode, void* pInput, int iNumber)
{
    if (!m_bInitialized)
        return false;
    // The number goes in by value, so unlike GetInfo nothing can come back through it.
    m_pManager->SetInfo(eCode, pInput, iNumber);
    return true;
}

// The lambda captures eCode and pRecord by reference, and both live only as long as this call, so
// SendToInterface has to finish the lambda before it returns. The result is true even if no
// controller took the refresh, in contrast to ToInterfaceSendScMsg.
bool EditorBinder::ToInterfaceRefreshEditor(void*, EEM_RefreshCode eCode, void* pRecord)
{
    MasterBinder::SendToInterface([&](IAppController& controller)
                                  { controller.refreshEditorManagerWithIUserParam(eCode, pRecord); });
    return true;
}

bool EditorBinder::ToInterfaceSendScMsg(void*, int iEditorId, int iMessage, long lWParam, long lLParam, long& lResult)
{
    // The lambda writes to this local and not to lResult, so the caller's value changes only once
    // the send is known to have happened. With lResult at 7 and a controller that answers 0, the
    // caller gets 0 and true; with no controller it keeps 7 and gets false.
    long lAnswer = 0;
    bool bSent = MasterBinder::SendToInterface([&](IAppController& controller)
                                               { lAnswer = controller.sendScintilla(iEditorId, iMessage, lWParam, lLParam); });
    if (bSent)
        lResult = lAnswer;
    // Zero is a possible answer to a message, so this value and not lResult tells whether the
    // message got through.
    return bSent;
}

// True is returned even when no SettingsBinder exists. In that case pRecord keeps what the caller
// put in it, so it must be preset to something the caller can recognise.
bool EditorBinder::ToSettingsGetInfo(void*, ESM_SettingsType eType, void*& pRecord)
{
    // The lifetime lock is held shared during the whole call, so SettingsBinder cannot be deleted
    // halfway through. For the same reason GetInfo must not release a binder on this thread:
    // ReleaseOne would ask for the exclusive lock while the shared one is still held.
    WithBinder<SettingsBinder>([&](SettingsBinder& binder) { binder.GetInfo(eType, pRecord); });
    return true;
}

bool EditorBinder::ToReferenceGetInfo(void*, ERM_TypeInfo eCode, void* pInput, void*& pOutput, int& iNumber)
{
    // With no ReferenceBinder the lambda does not run, and pOutput and iNumber stay as the caller
    // set them although the answer is true.
    WithBinder<ReferenceBinder>([&](ReferenceBinder& binder) { binder.GetInfo(eCode, pInput, pOutput, iNumber); });
    return true;
}

// A write that finds no ReferenceBinder is dropped and still answered with true, so the result is
// no sign of delivery.
bool EditorBinder::ToReferenceSetInfo(void*, ERM_TypeInfo eCode, void* pInput, int iNumber)
{
    WithBinder<ReferenceBinder>([&](ReferenceBinder& binder) { binder.SetInfo(eCode, pInput, iNumber); });
    return true;
}

bool EditorBinder::OnChar(unsigned char cArg1)
{
    // The lambda captures by reference and runs before ForwardTrue returns, so the argument needs
    // no copy and is not used after the call. This holds for the forwarders below as well,
    // including those with string and output parameters.
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.OnChar(cArg1); });
}

bool EditorBinder::OnDelete()
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.OnDelete(); });
}

bool EditorBinder::OnLinesChanged(int iEditorID)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.OnLinesChanged(iEditorID); });
}

bool EditorBinder::OnAutoSelection(const std::string& sArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.OnAutoSelection(sArg1); });
}

bool EditorBinder::OnMultipleAutoSelection(const std::string& sArg1, bool bArg2, bool bArg3)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.OnMultipleAutoSelection(sArg1, bArg2, bArg3); });
}

bool EditorBinder::OnUIUpdated(int iArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.OnUIUpdated(iArg1); });
}

// The manager's own answer is returned, so false has two meanings: the manager said no, or the
// binder is not initialised.
bool EditorBinder::OnModifyAttemptReadOnly(int iArg1)
{
    return ForwardAnswer(m_pManager, [&](EditorManager& m) { return m.OnModifyAttemptReadOnly(iArg1); });
}

bool EditorBinder::OnInputWhileLoading(int iArg1)
{
    return ForwardAnswer(m_pManager, [&](EditorManager& m) { return m.OnInputWhileLoading(iArg1); });
}

bool EditorBinder::OnInsertWhileLoading(int iArg1, const std::string& sArg2)
{
    return ForwardAnswer(m_pManager, [&](EditorManager& m) { return m.OnInsertWhileLoading(iArg1, sArg2); });
}

bool EditorBinder::ProcessTextModified(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.ProcessTextModified(bArg1); });
}

bool EditorBinder::EnableAutocompBox(bool bArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.EnableAutocompBox(bArg1, iArg2); });
}

bool EditorBinder::SetLangId(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.SetLangId(iArg1, iArg2); });
}

bool EditorBinder::LoadCssClassIdKeywords(int iArg1, const std::string& sArg2, const std::string& sArg3)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.LoadCssClassIdKeywords(iArg1, sArg2, sArg3); });
}

bool EditorBinder::LoadHTMLClassIdAndTagsKeywords(int iArg1, const std::string& sArg2, const std::string& sArg3,
                                                  const std::string& sArg4)
{
    return ForwardTrue(m_pManager,
                       [&](EditorManager& m) { return m.LoadHTMLClassIdAndTagsKeywords(iArg1, sArg2, sArg3, sArg4); });
}

// No values come with the call. If the manager asks for them through ToSettingsGetInfo, a
// SettingsBinder must exist, or it gets nothing new.
bool EditorBinder::RefreshAllEditorSettings()
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.RefreshAllEditorSettings(); });
}

bool EditorBinder::ChangeTabWidth(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.ChangeTabWidth(iArg1, iArg2); });
}

bool EditorBinder::ShowLineNumbersAll(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.ShowLineNumbersAll(bArg1); });
}

bool EditorBinder::ShowWhiteSpaceAll(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.ShowWhiteSpaceAll(bArg1); });
}

bool EditorBinder::EnableSyntaxHighlightingAll(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.EnableSyntaxHighlightingAll(bArg1); });
}

bool EditorBinder::EnableAutoCompletionAll(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.EnableAutoCompletionAll(bArg1); });
}

// True does not promise that there was a step to undo. CanUndo exists for that question and
// replies through its parameter.
bool EditorBinder::Undo()
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.Undo(); });
}

bool EditorBinder::Redo()
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.Redo(); });
}

bool EditorBinder::Cut()
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.Cut(); });
}

bool EditorBinder::Copy()
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.Copy(); });
}

bool EditorBinder::Paste()
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.Paste(); });
}

bool EditorBinder::Delete()
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.Delete(); });
}

bool EditorBinder::SelectAll()
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.SelectAll(); });
}

bool EditorBinder::GoToPosition(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.GoToPosition(iArg1, iArg2); });
}

bool EditorBinder::GoToLineNotFocus(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.GoToLineNotFocus(iArg1, iArg2); });
}

bool EditorBinder::HighlightLineNotFocus(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.HighlightLineNotFocus(iArg1, iArg2); });
}

bool EditorBinder::ScrollCaret()
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.ScrollCaret(); });
}

// Unlike GoToPosition and GoToLineNotFocus, this hands on the manager's verdict, so false is
// possible even when the binder is ready.
bool EditorBinder::GoToLine(int iArg1, int iArg2)
{
    return ForwardAnswer(m_pManager, [&](EditorManager& m) { return m.GoToLine(iArg1, iArg2); });
}

bool EditorBinder::InsertText(const std::string& sArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.InsertText(sArg1, iArg2); });
}

bool EditorBinder::InsertTextAtPos(int iArg1, const std::string& sArg2, int iArg3)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.InsertTextAtPos(iArg1, sArg2, iArg3); });
}

// lArg3 is a reference and can be changed by the manager. When the binder is not initialised the
// lambda does not run and the caller's value stays.
bool EditorBinder::ToggleBookmark(bool bArg1, int iArg2, long& lArg3, int iArg4)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.ToggleBookmark(bArg1, iArg2, lArg3, iArg4); });
}

// Both overloads return the manager's answer, whereas InsertText and InsertTextAtPos answer true
// once the manager has been called. The argument list alone picks the matching manager overload.
bool EditorBinder::InsertTextAndSetPos(const std::string& sArg1, int iArg2)
{
    return ForwardAnswer(m_pManager, [&](EditorManager& m) { return m.InsertTextAndSetPos(sArg1, iArg2); });
}

bool EditorBinder::InsertTextAndSetPos(int iArg1, const std::string& sArg2, int iArg3)
{
    return ForwardAnswer(m_pManager, [&](EditorManager& m) { return m.InsertTextAndSetPos(iArg1, sArg2, iArg3); });
}

// The position travels in lArg2 and not in the return value. Read it only after true, because
// false leaves it unwritten.
bool EditorBinder::GetCaretPosition(int iArg1, long& lArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.GetCaretPosition(iArg1, lArg2); });
}

bool EditorBinder::GetFirstVisibleLine(int iArg1, long& lArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.GetFirstVisibleLine(iArg1, lArg2); });
}

bool EditorBinder::PrepareForSearch(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.PrepareForSearch(bArg1); });
}

// A search without a match still returns true here. The outcome has to be taken from lArg6, the
// only argument through which the manager can report back.
bool EditorBinder::FindText(bool bArg1, bool bArg2, bool bArg3, bool bArg4, const std::string& sArg5, long& lArg6, bool bArg7)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.FindText(bArg1, bArg2, bArg3, bArg4, sArg5, lArg6, bArg7); });
}

// Three arguments can carry results: lArg6, iArg7 and iArg8. Preset all three, since none is
// written when the binder is not initialised.
bool EditorBinder::FindTextInLine(bool bArg1, bool bArg2, bool bArg3, bool bArg4, const std::string& sArg5, long& lArg6,
                                  int& iArg7, int& iArg8)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m)
                       { return m.FindTextInLine(bArg1, bArg2, bArg3, bArg4, sArg5, lArg6, iArg7, iArg8); });
}

bool EditorBinder::FindLastText(bool bArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.FindLastText(bArg1); });
}

bool EditorBinder::ReplaceAndFind(const std::string& sArg1, bool bArg2, bool bArg3, bool bArg4, const std::string& sArg5,
                                  long& lArg6)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.ReplaceAndFind(sArg1, bArg2, bArg3, bArg4, sArg5, lArg6); });
}

// Only iArg6 can bring anything back, so the returned true does not show that a replacement took
// place.
bool EditorBinder::ReplaceAll(const std::string& sArg1, bool bArg2, bool bArg3, bool bArg4, const std::string& sArg5, int& iArg6)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.ReplaceAll(sArg1, bArg2, bArg3, bArg4, sArg5, iArg6); });
}

bool EditorBinder::IsRectangularSelection(bool& bArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.IsRectangularSelection(bArg1); });
}

// The binder adds no default for the number that the other overload takes; the manager's
// one-argument version settles which text is meant. Use sArg1 only after true, since false may
// come from the manager too.
bool EditorBinder::GetSelectedText(std::string& sArg1)
{
    return ForwardAnswer(m_pManager, [&](EditorManager& m) { return m.GetSelectedText(sArg1); });
}

bool EditorBinder::GetSelectedText(int iArg1, std::string& sArg2)
{
    return ForwardAnswer(m_pManager, [&](EditorManager& m) { return m.GetSelectedText(iArg1, sArg2); });
}

bool EditorBinder::ReplaceSelectedText(const std::string& sArg1)
{
    return ForwardAnswer(m_pManager, [&](EditorManager& m) { return m.ReplaceSelectedText(sArg1); });
}

bool EditorBinder::ReplaceSelectedText(int iArg1, const std::string& sArg2)
{
    return ForwardAnswer(m_pManager, [&](EditorManager& m) { return m.ReplaceSelectedText(iArg1, sArg2); });
}

bool EditorBinder::MoveBlockRight()
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.MoveBlockRight(); });
}

bool EditorBinder::MoveBlockLeft()
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.MoveBlockLeft(); });
}

bool EditorBinder::MoveBlockUp()
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.MoveBlockUp(); });
}

bool EditorBinder::MoveBlockDown()
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.MoveBlockDown(); });
}

bool EditorBinder::RapidSelectionUp()
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.RapidSelectionUp(); });
}

bool EditorBinder::RapidSelectionDown()
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.RapidSelectionDown(); });
}

// Two answers come back: the return value says whether the manager was asked, and bArg1 is there
// for its reply. Testing the return value alone would enable a command whenever the binder is
// initialised. With bArg1 preset to false, a binder without a manager leaves it false. The other
// Can methods below work the same way.
bool EditorBinder::CanCopy(bool& bArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.CanCopy(bArg1); });
}

bool EditorBinder::CanUndo(bool& bArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.CanUndo(bArg1); });
}

bool EditorBinder::CanRedo(bool& bArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.CanRedo(bArg1); });
}

bool EditorBinder::CanPaste(bool& bArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.CanPaste(bArg1); });
}

bool EditorBinder::CanFindNext(bool& bArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.CanFindNext(bArg1); });
}

// Here the reply is the return value itself, so "no" and "not initialised" look alike, in contrast
// to CanCopy and its neighbours.
bool EditorBinder::HoldsWholeText(int iArg1)
{
    return ForwardAnswer(m_pManager, [&](EditorManager& m) { return m.HoldsWholeText(iArg1); });
}

bool EditorBinder::ShowsWholeText(int iArg1, const std::string& sArg2)
{
    return ForwardAnswer(m_pManager, [&](EditorManager& m) { return m.ShowsWholeText(iArg1, sArg2); });
}

bool EditorBinder::GetCurStrContent(int iArg1, std::string& sArg2)
{
    return ForwardAnswer(m_pManager, [&](EditorManager& m) { return m.GetCurStrContent(iArg1, sArg2); });
}

// The manager's result is passed on here, while SetCurStrContent hides it behind true.
bool EditorBinder::ModifyCurStrContent(int iArg1, const std::string& sArg2, bool bArg3, bool bArg4)
{
    return ForwardAnswer(m_pManager, [&](EditorManager& m) { return m.ModifyCurStrContent(iArg1, sArg2, bArg3, bArg4); });
}

bool EditorBinder::SetContentInEditor1(int iArg1, int iArg2, int iArg3, const std::string& sArg4, bool bArg5, bool bArg6)
{
    return ForwardAnswer(m_pManager,
                         [&](EditorManager& m) { return m.SetContentInEditor1(iArg1, iArg2, iArg3, sArg4, bArg5, bArg6); });
}

bool EditorBinder::SetContentInEditor2(int iArg1, int iArg2, int iArg3, const std::string& sArg4, bool bArg5, bool bArg6)
{
    return ForwardAnswer(m_pManager,
                         [&](EditorManager& m) { return m.SetContentInEditor2(iArg1, iArg2, iArg3, sArg4, bArg5, bArg6); });
}

bool EditorBinder::SetCurStrContent(int iArg1, int iArg2, int iArg3, const std::string& sArg4, bool bArg5, bool bArg6)
{
    // The editor type is fixed to EEM_MainEditor as a seventh argument, so callers of the binder
    // cannot choose another one. SetContentInEditor1 and SetContentInEditor2 take no type and also
    // differ in returning the manager's answer.
    return ForwardTrue(m_pManager, [&](EditorManager& m)
                       { return m.SetCurStrContent(iArg1, iArg2, iArg3, sArg4, bArg5, bArg6, EEM_MainEditor); });
}

bool EditorBinder::ClosingFile(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.ClosingFile(iArg1, iArg2); });
}

bool EditorBinder::PrintCurContent()
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.PrintCurContent(); });
}

bool EditorBinder::SetActiveEditorID(int iArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.SetActiveEditorID(iArg1); });
}

bool EditorBinder::SetFocus(int iArg1, bool bArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.SetFocus(iArg1, bArg2); });
}

bool EditorBinder::SetFocusEditor1(int iArg1, bool bArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.SetFocusEditor1(iArg1, bArg2); });
}

bool EditorBinder::SetFocusEditor2(int iArg1, bool bArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.SetFocusEditor2(iArg1, bArg2); });
}

bool EditorBinder::SetActiveEditor1(int iArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.SetActiveEditor1(iArg1); });
}

bool EditorBinder::SetActiveEditor2(int iArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.SetActiveEditor2(iArg1); });
}

bool EditorBinder::OnEditorActivate(int iArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.OnEditorActivate(iArg1); });
}

bool EditorBinder::OnEditorDeActivate(int iArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.OnEditorDeActivate(iArg1); });
}

bool EditorBinder::ClearContent(int iArg1)
{
    // The type is fixed as in SetCurStrContent. ClearContentInEditor1 and ClearContentInEditor2
    // pass no type at all.
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.ClearContent(iArg1, EEM_MainEditor); });
}

bool EditorBinder::ClearContentInEditor1(int iArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.ClearContentInEditor1(iArg1); });
}

bool EditorBinder::ClearContentInEditor2(int iArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.ClearContentInEditor2(iArg1); });
}

bool EditorBinder::ClearSelection()
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.ClearSelection(); });
}

// The manager decides the result, so iArg1 should be used only after true. GetActiveEditorFileID,
// by contrast, returns true whenever the binder is ready.
bool EditorBinder::GetActiveEditorID(int& iArg1)
{
    return ForwardAnswer(m_pManager, [&](EditorManager& m) { return m.GetActiveEditorID(iArg1); });
}

bool EditorBinder::GetFileID(int iArg1, int& iArg2)
{
    return ForwardAnswer(m_pManager, [&](EditorManager& m) { return m.GetFileID(iArg1, iArg2); });
}

// Unlike GetFileID, this and GetEditor2FileID do not tell whether the manager found an id. Preset
// iArg2 to a value that cannot be an id to notice that it was left alone.
bool EditorBinder::GetEditor1FileID(int iArg1, int& iArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.GetEditor1FileID(iArg1, iArg2); });
}

bool EditorBinder::GetEditor2FileID(int iArg1, int& iArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.GetEditor2FileID(iArg1, iArg2); });
}

bool EditorBinder::SetFileID(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.SetFileID(iArg1, iArg2); });
}

// An enum the caller left uninitialised stays so when this returns false, so eArg2 must not be
// read then.
bool EditorBinder::GetEditorType(int iArg1, EEM_EditorType& eArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.GetEditorType(iArg1, eArg2); });
}

bool EditorBinder::GetActiveEditorFileID(int& iArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.GetActiveEditorFileID(iArg1); });
}

bool EditorBinder::GetActiveEditorType(EEM_EditorType& eArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.GetActiveEditorType(eArg1); });
}

bool EditorBinder::GetLineCount(int& iArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.GetLineCount(iArg1); });
}

bool EditorBinder::IsActiveMain(bool& bArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.IsActiveMain(bArg1); });
}

bool EditorBinder::HighlightTag(const std::string& sArg1, int iArg2, const std::string& sArg3)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.HighlightTag(sArg1, iArg2, sArg3); });
}

// sArg4 is the only string that is not const, and so the only one the manager can fill.
bool EditorBinder::GetClickedTagText(const std::string& sArg1, int iArg2, const std::string& sArg3, std::string& sArg4)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.GetClickedTagText(sArg1, iArg2, sArg3, sArg4); });
}

// sArg1 is not const, so the manager may change the caller's string in place. Keep a copy if the
// old text is still needed.
bool EditorBinder::ReplaceCurrentNodeWithEditedNode(std::string& sArg1, const std::string& sArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.ReplaceCurrentNodeWithEditedNode(sArg1, sArg2); });
}

bool EditorBinder::RemoveAllRulesMarkers(int iArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.RemoveAllRulesMarkers(iArg1); });
}

bool EditorBinder::MarkRule(int iArg1, int iArg2, int iArg3)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.MarkRule(iArg1, iArg2, iArg3); });
}

bool EditorBinder::FoldAll(int iArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.FoldAll(iArg1); });
}

bool EditorBinder::UnfoldAll(int iArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.UnfoldAll(iArg1); });
}

bool EditorBinder::ExpandLine(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.ExpandLine(iArg1, iArg2); });
}

bool EditorBinder::CheckBraceHighligthing(int iArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.CheckBraceHighligthing(iArg1); });
}

bool EditorBinder::ActivateHotspots(bool bArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.ActivateHotspots(bArg1, iArg2); });
}

// bArg3 is the manager's way to reply; the returned true does not show that quotes were added.
bool EditorBinder::AddQuotes(int iArg1, char cArg2, bool& bArg3)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.AddQuotes(iArg1, cArg2, bArg3); });
}

bool EditorBinder::CheckEditSimul(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.CheckEditSimul(iArg1, iArg2); });
}

bool EditorBinder::StartEditSimul(int iArg1, int iArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.StartEditSimul(iArg1, iArg2); });
}

// As with AddQuotes, the decision is read from the reference parameter, here bArg2, after the
// return value has shown that the manager was called.
bool EditorBinder::StepOverInsertedBrace(int iArg1, bool& bArg2)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.StepOverInsertedBrace(iArg1, bArg2); });
}

bool EditorBinder::RemoveEditSimul(int iArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.RemoveEditSimul(iArg1); });
}

bool EditorBinder::CheckIdClassTooltip(int iArg1)
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.CheckIdClassTooltip(iArg1); });
}

bool EditorBinder::CallTipClicked()
{
    return ForwardTrue(m_pManager, [&](EditorManager& m) { return m.CallTipClicked(); });
}

// Both overloads return the manager's answer, unlike CheckIdClassTooltip and CallTipClicked, so a
// caller can react when the manager declines.
bool EditorBinder::ShowTooltip(const std::string& sArg1)
{
    return ForwardAnswer(m_pManager, [&](EditorManager& m) { return m.ShowTooltip(sArg1); });
}

bool EditorBinder::ShowTooltip(int iArg1, const std::string& sArg2)
{
    return ForwardAnswer(m_pManager, [&](EditorManager& m) { return m.ShowTooltip(iArg1, sArg2); });
}
