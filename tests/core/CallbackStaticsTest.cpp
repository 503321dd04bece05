/*
 * Tests the static functions by which a binder reaches the application's controller or another
 * binder, as the system gradually comes up. Refresh statics answer true at every stage, but their
 * calls arrive only after a controller is registered with the master binder. The Scintilla static
 * answers false until then. Query and command statics answer true even without a usable target, so
 * a caller learns from its untouched outputs that nothing was supplied. The last test starts the
 * whole core and expects a real record.
 */
#include "CoreFixture.h"
#include "EditorBinder.h"
#include "HelperBinder.h"
#include "InterfaceBinder.h"
#include "MasterBinder.h"
#include "PluginsBinder.h"
#include "ProjectBinder.h"
#include "ReferenceBinder.h"
#include "RemoteBinder.h"
#include "SettingsBinder.h"
#include "WebRenderBinder.h"
#include "WxConsole.h"

#include <gtest/gtest.h>

namespace
{
using Recorder = RecordingAppController;

// One refresh static with its manager. The code travels as an int and each lambda casts it to that
// manager's own enum, which lets one test body cover them all.
struct SRefreshCase
{
    const char* szName;
    bool (*pfnSend)(int iCode, void* pRecord);
    Recorder::EManager eManager;
    int iOutOfRange; // a code the controller does nothing with
};

void PrintTo(const SRefreshCase& refresh, std::ostream* pOut)
{
    *pOut << refresh.szName;
}

const SRefreshCase kRefreshStatics[] = {
    {"Interface", [](int c, void* r) { return InterfaceBinder::ToInterfaceRefreshInterface(nullptr, EIM_RefreshCode(c), r); },
     Recorder::Interface, 1000},
    {"Settings",
     [](int c, void* r) { return SettingsBinder::ToInterfaceRefreshSettings(nullptr, static_cast<ESM_RefreshCode>(c), r); },
     Recorder::Settings, 21},
    {"Editor", [](int c, void* r) { return EditorBinder::ToInterfaceRefreshEditor(nullptr, EEM_RefreshCode(c), r); },
     Recorder::Editor, 1000},
    {"Helper", [](int c, void* r) { return HelperBinder::ToInterfaceRefreshHelper(nullptr, EHM_RefreshCode(c), r); },
     Recorder::Helper, 1000},
    {"Reference", [](int c, void* r) { return ReferenceBinder::ToInterfaceRefreshReference(nullptr, ERM_RefreshCode(c), r); },
     Recorder::Reference, 1000},
    {"WebRender", [](int c, void* r) { return WebRenderBinder::ToInterfaceRefreshWebRender(nullptr, EWM_RefreshCode(c), r); },
     Recorder::WebRender, 1000},
    {"Remote", [](int c, void* r) { return RemoteBinder::ToInterfaceRefreshRemote(nullptr, EREM_RefreshCode(c), r); },
     Recorder::Remote, 1000},
    {"Project", [](int c, void* r) { return ProjectBinder::ToInterfaceRefreshProject(nullptr, EPM_RefreshCode(c), r); },
     Recorder::Project, 1000},
    {"Plugins", [](int c, void* r) { return PluginsBinder::ToInterfaceRefreshPlugins(nullptr, EPLM_RefreshCode(c), r); },
     Recorder::Plugins, 1000},
};

class RefreshStaticTest : public CoreTest, public ::testing::WithParamInterface<SRefreshCase>
{
};

TEST_P(RefreshStaticTest, ReachesTheControllerOnlyOnceItIsRegistered)
{
    const SRefreshCase& refresh = GetParam();
    // Only its address matters: it is compared with the pointer that the recorder received.
    int iRecord = 0;
    // Before phase 1 there is no master binder to ask; the static makes one.
    EXPECT_TRUE(refresh.pfnSend(3, &iRecord));
    MasterBinder* pMaster = MasterBinder::GetInstance();
    // Initialising the master binder is not enough: with no controller set, the static still
    // answers true and the recorder stays empty.
    ASSERT_TRUE(pMaster->InitPreInterface());
    EXPECT_TRUE(refresh.pfnSend(3, &iRecord));
    EXPECT_TRUE(m_recorder.Calls().empty());

    ASSERT_TRUE(pMaster->SetInterfacePointer(&m_recorder));
    EXPECT_TRUE(refresh.pfnSend(3, &iRecord));
    // Out of range and without a record: passed on unchanged all the same.
    EXPECT_TRUE(refresh.pfnSend(refresh.iOutOfRange, nullptr));
    auto vCalls = m_recorder.Calls();
    // Two calls were sent before registration and two after it. A count of two shows that the
    // early ones were dropped, not kept and delivered later. The assertion also guards the
    // indexing below.
    ASSERT_EQ(2u, vCalls.size());
    EXPECT_EQ(refresh.eManager, vCalls[0].eManager);
    EXPECT_EQ(3, vCalls[0].iCode);
    EXPECT_EQ(&iRecord, vCalls[0].pRecord);
    // The recorder notes the thread it was called on, which must be the main one.
    EXPECT_EQ(WxConsole::MainThreadId(), vCalls[0].threadId);
    EXPECT_EQ(refresh.eManager, vCalls[1].eManager);
    EXPECT_EQ(refresh.iOutOfRange, vCalls[1].iCode);
    EXPECT_EQ(nullptr, vCalls[1].pRecord);
}

INSTANTIATE_TEST_SUITE_P(AllManagers, RefreshStaticTest, ::testing::ValuesIn(kRefreshStatics),
                         [](const auto& info) { return std::string(info.param.szName); });

class SendScMsgTest : public CoreTest
{
};

TEST_F(SendScMsgTest, AnswerLandsInTheResultOnlyWhenAControllerTookIt)
{
    // A preset value unlike the controller's answer of 1234, so that any write during the two
    // refused calls would show.
    long lResult = 77;
    EXPECT_FALSE(EditorBinder::ToInterfaceSendScMsg(nullptr, 1, 2001, 3, 4, lResult));
    EXPECT_EQ(77, lResult);
    MasterBinder* pMaster = MasterBinder::GetInstance();
    ASSERT_TRUE(pMaster->InitPreInterface());
    // The master binder now exists but has no controller, and the answer is still false.
    EXPECT_FALSE(EditorBinder::ToInterfaceSendScMsg(nullptr, 1, 2001, 3, 4, lResult));
    EXPECT_EQ(77, lResult);

    // Set before the call, since the recorder's answer has to come back through lResult.
    m_recorder.m_lScintillaAnswer = 1234;
    pMaster->SetInterfacePointer(&m_recorder);
    EXPECT_TRUE(EditorBinder::ToInterfaceSendScMsg(nullptr, 1, 2001, 3, 4, lResult));
    EXPECT_EQ(1234, lResult);
    auto vCalls = m_recorder.ScintillaCalls();
    // The refused calls left no trace, so the single entry is the third one, with its four
    // arguments in order.
    ASSERT_EQ(1u, vCalls.size());
    EXPECT_EQ(1, vCalls[0].iEditorId);
    EXPECT_EQ(2001, vCalls[0].iMessage);
    EXPECT_EQ(3, vCalls[0].lWParam);
    EXPECT_EQ(4, vCalls[0].lLParam);
}

// A query or command static whose target binder is absent or not
// initialised answers true and leaves every output as the caller set it.
struct SQueryCase
{
    const char* szName;
    // Makes the instance and no more. It must not initialise it, because the test's second half
    // needs a target that exists but isn't ready.
    void (*pfnCreateTarget)();
    bool (*pfnCallKeepsOutputs)(); // true when the static answered true and wrote nothing
};

void PrintTo(const SQueryCase& query, std::ostream* pOut)
{
    *pOut << query.szName;
}

// Lends its address as a preset pointer that is neither null nor a record of any binder, so even a
// null written to the output is noticed.
int g_iSentinel = 0;
void* const kPresetPointer = &g_iSentinel;

// Each row presets its outputs, calls the static with a null first argument and returns true when
// the answer is true and the presets remain. Command rows have no outputs, so their answer alone
// counts.
const SQueryCase kQueryStatics[] = {
    {"EditorToSettings", SettingsBinder::CreateInstance,
     []
     {
         void* p = kPresetPointer;
         return EditorBinder::ToSettingsGetInfo(nullptr, ESM_EditorCommon, p) && p == kPresetPointer;
     }},
    {"HelperToSettings", SettingsBinder::CreateInstance,
     []
     {
         void* p = kPresetPointer;
         return HelperBinder::ToSettingsGetInfo(nullptr, ESM_ExtraSettings, p) && p == kPresetPointer;
     }},
    {"EditorToReferenceQuery", ReferenceBinder::CreateInstance,
     []
     {
         void* p = kPresetPointer;
         int n = 9;
         return EditorBinder::ToReferenceGetInfo(nullptr, ERM_TypeInfo(0), nullptr, p, n) && p == kPresetPointer && n == 9;
     }},
    {"EditorToReferenceCommand", ReferenceBinder::CreateInstance,
     [] { return EditorBinder::ToReferenceSetInfo(nullptr, ERM_TypeInfo(0), nullptr, 1); }},
    {"ReferenceToEditorQuery", EditorBinder::CreateInstance,
     []
     {
         // Here the output pointer leads to a variable of the caller, so both are checked: the
         // pointer must not be replaced and the value behind it must not be written.
         int iTarget = 5;
         void* p = &iTarget;
         int n = 9;
         return ReferenceBinder::ToEditorGetInfo(nullptr, EEM_TypeInfo(0), nullptr, p, n) && p == &iTarget && iTarget == 5 &&
                n == 9;
     }},
    {"ReferenceToEditorCommand", EditorBinder::CreateInstance,
     [] { return ReferenceBinder::ToEditorSetInfo(nullptr, EEM_TypeInfo(0), nullptr, 1); }},
    {"HelperToEditorCommand", EditorBinder::CreateInstance,
     [] { return HelperBinder::ToEditorSetInfo(nullptr, EEM_TypeInfo(0), nullptr, 1); }},
    {"ReferenceToInterface", InterfaceBinder::CreateInstance,
     []
     {
         int v = 9;
         return ReferenceBinder::ToInterfaceGetInfo(nullptr, EIM_TypeInfo(0), v) && v == 9;
     }},
    {"WebRenderToInterface", InterfaceBinder::CreateInstance,
     []
     {
         int v = 9;
         return WebRenderBinder::ToInterfaceGetInfo(nullptr, EIM_TypeInfo(0), v) && v == 9;
     }},
    {"WebRenderToProject", ProjectBinder::CreateInstance,
     []
     {
         // Both texts are preset and not empty, so clearing them would be caught as well as
         // filling them.
         std::string sPath = "path";
         std::string sText = "text";
         return WebRenderBinder::ToProjectGetMainEditorDocument(nullptr, 0, sPath, sText) && sPath == "path" && sText == "text";
     }},
};

class QueryStaticTest : public CoreTest, public ::testing::WithParamInterface<SQueryCase>
{
};

TEST_P(QueryStaticTest, AbsentOrUninitialisedTargetLeavesOutputsUntouched)
{
    const SQueryCase& query = GetParam();
    // The absent case has to come first, since the instance made next would end it. The added text
    // tells which of the two states failed.
    EXPECT_TRUE(query.pfnCallKeepsOutputs()) << "target absent";
    query.pfnCreateTarget();
    EXPECT_TRUE(query.pfnCallKeepsOutputs()) << "target not initialised";
}

INSTANTIATE_TEST_SUITE_P(AllQueries, QueryStaticTest, ::testing::ValuesIn(kQueryStatics),
                         [](const auto& info) { return std::string(info.param.szName); });

class SettingsQueryTest : public CoreTest
{
};

TEST_F(SettingsQueryTest, HandsOutTheRecordOnceStarted)
{
    ASSERT_TRUE(StartCore(m_recorder));
    // Starting from null, the opposite of the preset above, shows that the static really wrote the
    // pointer.
    void* pFromEditor = nullptr;
    void* pFromHelper = nullptr;
    EXPECT_TRUE(EditorBinder::ToSettingsGetInfo(nullptr, ESM_EditorCommon, pFromEditor));
    EXPECT_TRUE(HelperBinder::ToSettingsGetInfo(nullptr, ESM_EditorCommon, pFromHelper));
    EXPECT_NE(nullptr, pFromEditor);
    // Both callers get the same address, so they share one record instead of each holding a copy.
    EXPECT_EQ(pFromEditor, pFromHelper);
}
} // namespace
