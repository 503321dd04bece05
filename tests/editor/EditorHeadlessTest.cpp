// The editor manager without views: its answers before it starts, its
// reports to the interface, unknown views and windows, and a channel that
// answers nothing useful.
#include "CoreFixture.h"
#include "EditorBinder.h"
#include "EditorManager.h"
#include "EditorRecords.h"
#include "ProjectBinder.h"
#include "SBlockInfo.h"
#include "SProjectCodeRecords.h"
#include "ScintillaConstants.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
// A manager that has registered its callbacks but has not started.
struct SUnstartedManager
{
    // Answers each message with success and a result of 0, so a refusal seen in the test comes
    // from the manager and not from a failing channel. pUser is the last argument of
    // RegisterCallback.
    static bool Send(void* pUser, int, int, long, long, long& lResult)
    {
        ++static_cast<SUnstartedManager*>(pUser)->iSent;
        lResult = 0;
        return true;
    }
    static bool Report(void* pUser, EEM_RefreshCode, void*)
    {
        ++static_cast<SUnstartedManager*>(pUser)->iReports;
        return true;
    }

    // Stops before InitPostInterface, the step that the settings test below takes as well. The
    // manager is given this object's address, so the object must stay where it is while the
    // manager is in use.
    SUnstartedManager()
    {
        manager.InitPreInterface();
        manager.RegisterCallback(Report, Send, nullptr, nullptr, nullptr, this);
    }

    EditorManager manager;
    int iSent = 0;
    int iReports = 0;
};
} // namespace

// Calls made between registering and starting must return false, send no message, make no report
// and leave the caller's variables alone.
TEST(EditorManagerTest, BeforeStartEveryOperationIsRefusedWithoutEffect)
{
    SUnstartedManager unstarted;
    EditorManager& m = unstarted.manager;
    // The outputs start with values that a refused call could not plausibly write, so a changed
    // one shows.
    std::string sText = "kept";
    int iNumber = 5;
    bool bFlag = true;
    EEM_EditorType eType = EEM_SecondEditor;
    void* pOut = nullptr;
    SBlockInfo* pNoBlock = nullptr;
    // The name goes into the failure message, since the lambdas cannot tell which call failed.
    // They hold references to the locals above and run in the loop below, while those still exist.
    const std::vector<std::pair<const char*, std::function<bool()>>> vCalls = {
        {"SetCurStrContent", [&] { return m.SetCurStrContent(0, 1, 1, "x", true, true, EEM_MainEditor); }},
        {"SetContentInEditor1", [&] { return m.SetContentInEditor1(0, 1, 1, "x", true, true); }},
        {"GetCurStrContent", [&] { return m.GetCurStrContent(0, sText); }},
        {"ModifyCurStrContent", [&] { return m.ModifyCurStrContent(0, "x", true, true); }},
        {"ClearContent", [&] { return m.ClearContent(0, EEM_MainEditor); }},
        {"ClosingFile", [&] { return m.ClosingFile(0, 1); }},
        {"CreateNewEditor", [&] { return m.CreateNewEditor(0, EEM_MainEditor); }},
        {"InitNewEditor", [&] { return m.InitNewEditor(0); }},
        {"SetLangId", [&] { return m.SetLangId(0, 1); }},
        {"GetFileID", [&] { return m.GetFileID(0, iNumber); }},
        {"GetActiveEditorID", [&] { return m.GetActiveEditorID(iNumber); }},
        {"GetEditorType", [&] { return m.GetEditorType(0, eType); }},
        {"IsActiveMain", [&] { return m.IsActiveMain(bFlag); }},
        {"OnEditorActivate", [&] { return m.OnEditorActivate(0); }},
        {"OnEditorDeActivate", [&] { return m.OnEditorDeActivate(0); }},
        {"PrintCurContent", [&] { return m.PrintCurContent(); }},
        {"SetFocus", [&] { return m.SetFocus(0, true); }},
        {"GetInfo", [&] { return m.GetInfo(EEM_IsBookmarkOnCaretLine, &iNumber, pOut, iNumber); }},
        {"SetInfo", [&] { return m.SetInfo(EEM_Colourise, nullptr, 0); }},
        {"ToggleFold", [&] { return m.ToggleFold(true, pNoBlock, true); }},
        {"RefreshLangSetts", [&] { return m.RefreshLangSetts(0); }},
        {"RefreshAllEditorSettings", [&] { return m.RefreshAllEditorSettings(); }},
        {"EnableSyntaxHighlighting", [&] { return m.EnableSyntaxHighlighting(true, 0); }},
        {"EnableFolding", [&] { return m.EnableFolding(false, 0); }},
        {"FoldAll", [&] { return m.FoldAll(0); }},
        {"ChangeTabWidth", [&] { return m.ChangeTabWidth(0, 4); }},
        {"EnableAutoCompletion", [&] { return m.EnableAutoCompletion(false, 0); }},
        {"GoToLineNotFocus", [&] { return m.GoToLineNotFocus(0, 1); }},
        {"InsertTextAndSetPos", [&] { return m.InsertTextAndSetPos("x", 0); }},
        {"ShowAutoComp", [&] { return m.ShowAutoComp(1, "a "); }},
    };
    for (const auto& call : vCalls)
        EXPECT_FALSE(call.second()) << call.first;
    EXPECT_EQ(0, unstarted.iSent);
    EXPECT_EQ(0, unstarted.iReports);
    EXPECT_EQ("kept", sText);
    EXPECT_EQ(5, iNumber);

    long lResult = 9;
    // The static entry points take the manager as a plain pointer and differ from the calls above:
    // they return true before the start, yet do nothing. The result therefore keeps its 9.
    EXPECT_TRUE(EditorManager::ToEditorShowAutoComp(&m, 1, "a "));
    EXPECT_TRUE(EditorManager::ToEditorHideAutoComp(&m));
    EXPECT_TRUE(EditorManager::ToEditorSendScMsg(&m, SCI_GETLENGTH, 0, 0, lResult));
    EXPECT_EQ(0, unstarted.iSent + unstarted.iReports);
    EXPECT_EQ(9, lResult);
}

// The settings callback must get back the pointer given to RegisterCallback, whether the manager
// asks or one of its engines does.
TEST(EditorManagerTest, EnginesAskForSettingsWithTheBindersOwnArgument)
{
    // Static, because the static callbacks of the local struct below cannot reach an ordinary
    // local variable of the test.
    static std::vector<void*> s_vAskedWith;
    struct SOwner
    {
        static bool Send(void*, int, int, long, long, long& lResult)
        {
            lResult = 0;
            return true;
        }
        static bool Report(void*, EEM_RefreshCode, void*) { return true; }
        // Notes who is named as the owner and then gives no record, so the manager and its engines
        // have to work without settings.
        static bool Settings(void* pUser, ESM_SettingsType, void*& pRecord)
        {
            s_vAskedWith.push_back(pUser);
            pRecord = nullptr;
            return false;
        }
        // The manager does not sit at the owner's own address.
        int iPadding = 0;
        // As the first member it would have the same address as the owner, and a manager passing
        // its own address would go unnoticed.
        EditorManager manager;
    };
    SOwner owner;
    owner.manager.InitPreInterface();
    owner.manager.RegisterCallback(SOwner::Report, SOwner::Send, SOwner::Settings, nullptr, nullptr, &owner);
    // The callbacks are registered before this call, so they are in place while the manager
    // starts.
    owner.manager.InitPostInterface(true);
    ASSERT_TRUE(owner.manager.SetCurStrContent(0, 1, 1, "<p", false, true, EEM_MainEditor));
    // Forgets what was asked during the start and the loading, so the count below belongs to the
    // typed character.
    s_vAskedWith.clear();
    ASSERT_TRUE(owner.manager.OnChar('p'));
    // A single request could be the manager's own. More than one is needed to show that the
    // argument was passed on further.
    ASSERT_GT(s_vAskedWith.size(), 1u) << "the engine asked too";
    for (void* pUser : s_vAskedWith)
        EXPECT_EQ(static_cast<void*>(&owner), pUser);
}

// Runs the started core against a recorder that takes the interface's place, so messages to the
// views and reports to the interface can be checked without a window.
class EditorBinderTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // Set before the core starts, because the id of the first window arrives in a report made
        // during the start.
        m_recorder.m_fnOnRefresh = [this](RecordingAppController::EManager eManager, int iCode, void* pRecord)
        {
            // The record has this type only for this code of the project manager, so both are
            // checked before the cast.
            if (eManager == RecordingAppController::Project && iCode == 0)
                m_iInterfaceID = static_cast<SFirstInterfaceInfo*>(pRecord)->iInterfaceID;
        };
        ASSERT_TRUE(StartCore(m_recorder));
        // The hook is taken off and the record emptied, so that the tests see nothing of the
        // start.
        m_recorder.m_fnOnRefresh = nullptr;
        m_recorder.Reset();
    }

    // Remains -1 if the start reports no window.
    int m_iInterfaceID = -1;

    EditorBinder& Editor() { return *EditorBinder::GetThis(); }

    // Code and record, as the interface saw them during the call.
    struct SReport
    {
        int iCode;
        // Either the editor id read from the record or, for codes without a special case below,
        // the pointer's own value as a number.
        long lValue;
        // Filled from the record for EEM_SetFocusIndicator and false for the other codes.
        bool bFocused;
    };
    // Runs one call with a hook in place and gives the editor manager's reports in the order they
    // came. Records are read inside the hook, because the pointers need not be valid after the
    // call.
    std::vector<SReport> Reports(const std::function<void()>& fnCall)
    {
        std::vector<SReport> vReports;
        m_recorder.m_fnOnRefresh = [&](RecordingAppController::EManager eManager, int iCode, void* pRecord)
        {
            if (eManager != RecordingAppController::Editor)
                return;
            // For these two codes the record points to an int holding the editor id. Reading it as
            // a number, as in the last branch, would give an address instead.
            if (iCode == EEM_FocusEditor || iCode == EEM_PrintEditor)
                vReports.push_back({iCode, *static_cast<int*>(pRecord), false});
            else if (iCode == EEM_SetFocusIndicator)
            {
                const auto* pIndicator = static_cast<SSetFocusIndicator*>(pRecord);
                vReports.push_back({iCode, pIndicator->iEditorID, pIndicator->bFocused});
            }
            else
                vReports.push_back({iCode, static_cast<long>(reinterpret_cast<intptr_t>(pRecord)), false});
        };
        fnCall();
        // The hook refers to the local list, so it must be gone before this method returns.
        m_recorder.m_fnOnRefresh = nullptr;
        return vReports;
    }
};

// Goes through activation, printing and deactivation of editor 1. The steps depend on each other:
// printing takes the editor that the first step made active.
TEST_F(EditorBinderTest, ReportsGoUpWithTheirRecords)
{
    // The editor that takes the keyboard has its caret shown too.
    auto vReports = Reports([&] { Editor().OnEditorActivate(1); });
    ASSERT_EQ(2u, vReports.size());
    EXPECT_EQ(EEM_SetFocusIndicator, vReports[0].iCode);
    EXPECT_EQ(1, vReports[0].lValue);
    EXPECT_TRUE(vReports[0].bFocused);
    EXPECT_EQ(EEM_ShowCaretPos, vReports[1].iCode);
    // A start value that is no editor id, so the 1 must come from the call.
    int iActive = -7;
    EXPECT_TRUE(Editor().GetActiveEditorID(iActive));
    EXPECT_EQ(1, iActive);

    vReports = Reports([&] { Editor().PrintCurContent(); });
    ASSERT_EQ(1u, vReports.size());
    EXPECT_EQ(EEM_PrintEditor, vReports[0].iCode);
    EXPECT_EQ(1, vReports[0].lValue);

    vReports = Reports([&] { Editor().OnEditorDeActivate(1); });
    // The open list is closed before the focus mark is taken away. The first report carries the
    // editor id in the pointer itself, the second in its record.
    ASSERT_EQ(2u, vReports.size());
    EXPECT_EQ(EEM_HideAutoComp, vReports[0].iCode);
    EXPECT_EQ(1, vReports[0].lValue);
    EXPECT_EQ(EEM_SetFocusIndicator, vReports[1].iCode);
    EXPECT_FALSE(vReports[1].bFocused);
    EXPECT_TRUE(Editor().GetActiveEditorID(iActive));
    // After the active editor has lost the keyboard there is none, which is told by -1 with a
    // successful return.
    EXPECT_EQ(-1, iActive);

    // The first window of the program has editors 0 and 1.
    m_recorder.Reset();
    // The caller gives the window's id, and the report must name that window's second editor,
    // which is 1.
    vReports = Reports([&] { Editor().SetActiveEditor2(m_iInterfaceID); });
    ASSERT_EQ(1u, vReports.size());
    EXPECT_EQ(EEM_FocusEditor, vReports[0].iCode);
    EXPECT_EQ(1, vReports[0].lValue);
    const auto vCalls = m_recorder.ScintillaCalls();
    ASSERT_EQ(1u, vCalls.size());
    EXPECT_EQ(1, vCalls[0].iEditorId);
    EXPECT_EQ(SCI_GOTOLINE, vCalls[0].iMessage);
    EXPECT_EQ(0, vCalls[0].lWParam);

    // With the interface's own list the open list is closed by a report.
    ASSERT_TRUE(Editor().SetCurStrContent(0, 5, 1, "<p>", false, false));
    vReports = Reports([&] { Editor().EnableAutoCompletionAll(false); });
    // One report, for editor 0, which was given its text above. Editor 1 was given none and is not
    // named.
    ASSERT_EQ(1u, vReports.size());
    EXPECT_EQ(EEM_HideAutoComp, vReports[0].iCode);
    EXPECT_EQ(0, vReports[0].lValue);
}

// Two kinds of answer are told apart: questions about an unknown view succeed and give -1, while
// setting content in an unknown window returns false.
TEST_F(EditorBinderTest, UnknownViewsAndWindowsGiveTheirAnswers)
{
    // Starts at 42, and is set back before each question, so that the -1 must be written anew each
    // time. The return value alone does not tell the caller that there is no file.
    int iFileID = 42;
    EXPECT_TRUE(Editor().GetFileID(9, iFileID));
    EXPECT_EQ(-1, iFileID);
    iFileID = 42;
    EXPECT_TRUE(Editor().GetActiveEditorFileID(iFileID));
    EXPECT_EQ(-1, iFileID);
    iFileID = 42;
    EXPECT_TRUE(Editor().GetEditor1FileID(-5, iFileID));
    EXPECT_EQ(-1, iFileID);
    bool bMain = false;
    EXPECT_TRUE(Editor().IsActiveMain(bMain));
    EXPECT_FALSE(bMain) << "untouched";
    // Editor 0 belongs to the window, but it has been given no file in this test, so there is
    // nothing to modify.
    EXPECT_TRUE(Editor().ModifyCurStrContent(0, "x", false, false) == false);

    // A window the project model does not know reaches no view.
    m_recorder.Reset();
    EXPECT_FALSE(Editor().SetContentInEditor1(-5, 1, 1, "x", false, false));
    EXPECT_FALSE(Editor().SetContentInEditor2(-5, 1, 1, "x", false, false));
    // The results of these three calls are not looked at. What counts is that they leave no
    // message and no report behind.
    Editor().SetActiveEditor1(-5);
    Editor().ClearContentInEditor1(-5);
    Editor().SetFocusEditor2(-5, true);
    EXPECT_TRUE(m_recorder.ScintillaCalls().empty());
    EXPECT_TRUE(m_recorder.Calls().empty());
}

// Document pointers normally come from the channel's answers. When the answers are -1 or 0 the
// manager has no real one, and it must not send such a value back as if it were a document.
TEST_F(EditorBinderTest, ClosedChannelNeverHandsBackAnUnrecordedDocument)
{
    // The second round goes on from what the first one left, since file 2 is not closed at its
    // end.
    for (long lAnswer : {-1L, 0L})
    {
        m_recorder.m_lScintillaAnswer = lAnswer;
        m_recorder.Reset();
        // Opening 1, then 2, then 1 again and closing it goes through a new file, a change of
        // file, a return to a known file and a release.
        Editor().SetCurStrContent(0, 1, 1, "A", false, true);
        Editor().SetCurStrContent(0, 2, 1, "B", false, true);
        Editor().SetCurStrContent(0, 1, 1, "A", false, true);
        Editor().ClosingFile(0, 1);
        for (const auto& call : m_recorder.ScintillaCalls())
        {
            // Both messages take a document pointer in the last parameter, and a real view would
            // follow it. With no document recorded, neither may be sent.
            if (call.iMessage == SCI_ADDREFDOCUMENT || call.iMessage == SCI_RELEASEDOCUMENT)
                ADD_FAILURE() << "document message " << call.iMessage << " with " << call.lLParam << ", answer " << lAnswer;
            // For this message 0 is a proper value: Scintilla then makes a new empty document.
            // Another number would be taken for an existing one.
            if (call.iMessage == SCI_SETDOCPOINTER)
            {
                EXPECT_EQ(0, call.lLParam) << "only a request for a new document, answer " << lAnswer;
            }
        }
    }
}

// A view that does not answer gives no text: an empty one would be saved
// over the file. An empty document gives its empty text.
TEST_F(EditorBinderTest, AViewThatDoesNotAnswerGivesNoText)
{
    std::string sText = "kept";
    // With -1 as the length the call fails and the caller's text stays as it was.
    m_recorder.m_lScintillaAnswer = -1;
    EXPECT_FALSE(Editor().GetCurStrContent(0, sText));
    EXPECT_EQ("kept", sText);
    // A length of 0 is a valid answer, so the call succeeds and the old "kept" is replaced by an
    // empty text.
    m_recorder.m_lScintillaAnswer = 0;
    EXPECT_TRUE(Editor().GetCurStrContent(0, sText));
    EXPECT_EQ("", sText);
}

// The methods that take an editor id must check it before they do anything. A wrong id may neither
// reach a view nor fall back to the active editor.
TEST_F(EditorBinderTest, IdFormsRefuseIdsOtherThanTheWindowEditors)
{
    EditorManager& m = *Editor().GetManager();
    std::string sText = "kept";
    long lNumber = 77;
    bool bHandled = true;
    // The window has editors 0 and 1, so 2 is the first id past the end, -1 stands for no editor
    // and -5 is another negative one.
    for (int iEditorID : {2, -1, -5})
    {
        m_recorder.Reset();
        // Built anew for each id, because the lambdas refer to the loop variable.
        const std::vector<std::pair<const char*, std::function<bool()>>> vCalls = {
            {"GoToLine", [&] { return m.GoToLine(iEditorID, 3); }},
            {"GoToPosition", [&] { return m.GoToPosition(iEditorID, 3); }},
            {"HighlightLineNotFocus", [&] { return m.HighlightLineNotFocus(iEditorID, 3); }},
            {"InsertTextAndSetPos", [&] { return m.InsertTextAndSetPos(iEditorID, "x", 1); }},
            {"InsertTextAtPos", [&] { return m.InsertTextAtPos(iEditorID, "x", 1); }},
            {"GetSelectedText", [&] { return m.GetSelectedText(iEditorID, sText); }},
            {"ReplaceSelectedText", [&] { return m.ReplaceSelectedText(iEditorID, "x"); }},
            {"ShowTooltip", [&] { return m.ShowTooltip(iEditorID, "x"); }},
            {"GetCaretPosition", [&] { return m.GetCaretPosition(iEditorID, lNumber); }},
            {"GetFirstVisibleLine", [&] { return m.GetFirstVisibleLine(iEditorID, lNumber); }},
            {"CheckBraceHighligthing", [&] { return m.CheckBraceHighligthing(iEditorID); }},
            {"CheckIdClassTooltip", [&] { return m.CheckIdClassTooltip(iEditorID); }},
        };
        for (const auto& call : vCalls)
            EXPECT_FALSE(call.second()) << call.first << " " << iEditorID;
        // This one answers differently: it returns true and says through the flag that the quote
        // was not handled.
        EXPECT_TRUE(m.AddQuotes(iEditorID, '"', bHandled));
        EXPECT_FALSE(bHandled);
        EXPECT_TRUE(m_recorder.ScintillaCalls().empty()) << iEditorID;
        EXPECT_TRUE(m_recorder.Calls().empty()) << iEditorID;
    }
    // Checked after the loop, so it covers the reading calls for the three ids together.
    EXPECT_EQ("kept", sText);
    EXPECT_EQ(77, lNumber);
}

// The channel answers -1 throughout, which would count as true if it were taken for a flag. The
// menu checks must be off without asking it.
TEST_F(EditorBinderTest, WithoutAViewMenuChecksAreOffAndNothingIsSent)
{
    m_recorder.m_lScintillaAnswer = -1;
    // No active editor, and an id that belongs to no view.
    for (int iActive : {-1, 7})
    {
        ASSERT_TRUE(Editor().SetActiveEditorID(iActive));
        m_recorder.Reset();
        // The flags start as true, so each check has to write its false.
        bool bCopy = true, bUndo = true, bRedo = true, bPaste = true, bRectangle = true;
        ASSERT_TRUE(Editor().CanCopy(bCopy));
        ASSERT_TRUE(Editor().CanUndo(bUndo));
        ASSERT_TRUE(Editor().CanRedo(bRedo));
        ASSERT_TRUE(Editor().CanPaste(bPaste));
        EXPECT_FALSE(bCopy || bUndo || bRedo || bPaste) << iActive;
        // Looked at before the next question, because IsRectangularSelection is not required to be
        // silent.
        EXPECT_TRUE(m_recorder.ScintillaCalls().empty()) << iActive;
        ASSERT_TRUE(Editor().IsRectangularSelection(bRectangle));
        EXPECT_FALSE(bRectangle) << "the channel's -1 is no rectangle";
    }
    std::string sText = "kept";
    ASSERT_TRUE(Editor().SetActiveEditorID(-1));
    // Reading the selection fails and leaves the text alone, while replacing it and showing a
    // tooltip without an active editor return true.
    EXPECT_FALSE(Editor().GetManager()->GetSelectedText(sText));
    EXPECT_EQ("kept", sText);
    EXPECT_TRUE(Editor().GetManager()->ReplaceSelectedText("x"));
    EXPECT_TRUE(Editor().GetManager()->ShowTooltip("tip"));
}

// The channel gives the same answer to each message, so a found position never moves on. A loop
// that waits for the search to advance or to miss would not end.
TEST_F(EditorBinderTest, SearchesEndWhateverTheChannelAnswers)
{
    ASSERT_TRUE(Editor().SetActiveEditorID(0));
    // As a search result -1 is a miss, 0 a hit at the start again and again, and 5 the same hit
    // further on.
    for (long lAnswer : {-1L, 0L, 5L})
    {
        m_recorder.m_lScintillaAnswer = lAnswer;
        int iCount = -1;
        long lPos = -9;
        // Set afresh in each round, because FindTextInLine counts the occurrence down in the
        // caller's variable.
        int iLine = 1;
        int iOccurrence = 3;
        // The replacement comes first and contains the searched text: "a" becomes "aa". A search
        // that went back into the replaced text would find it forever.
        EXPECT_TRUE(Editor().GetManager()->ReplaceAll("aa", false, false, false, "a", iCount)) << lAnswer;
        EXPECT_TRUE(Editor().GetManager()->FindText(true, false, false, false, "a", lPos, true)) << lAnswer;
        EXPECT_TRUE(Editor().GetManager()->FindTextInLine(true, false, false, false, "a", lPos, iLine, iOccurrence));
        // Only that they end matters here.
        Editor().GetManager()->MoveBlockUp();
        Editor().GetManager()->MoveBlockDown();
        Editor().GetManager()->MoveBlockLeft();
    }
}
