/*
 * Runs the same lifecycle tests over all binders in a table: create, initialise, finish,
 * initialise again and release. Each row holds plain function pointers made from the binder's
 * static functions, so one test body serves unrelated types. Clear serves as the probe for the
 * state, since it is expected to answer true just while the binder is initialised. The flags in a
 * row say which operations must refuse and whether the step after the interface works.
 */
#include "CoreFixture.h"
#include "EditorBinder.h"
#include "HelperBinder.h"
#include "InterfaceBinder.h"
#include "MsgBusBinder.h"
#include "ParserBinder.h"
#include "Paths/Paths.h"
#include "PluginsBinder.h"
#include "ProjectBinder.h"
#include "ReferenceBinder.h"
#include "RemoteBinder.h"
#include "SettingsBinder.h"
#include "WebRenderBinder.h"

#include <gtest/gtest.h>

namespace
{
// Which of the argument-less lifecycle operations a binder does not use.
enum EUnused : unsigned
{
    // Single bits, so that a row can join several, as in kPre | kPost.
    kNone = 0,
    kInit = 1,
    kPre = 2,
    kPost = 4,
};

struct SBinderCase
{
    // Becomes the end of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts in names.
    const char* szName;
    void (*pfnCreate)();
    BaseBinders* (*pfnGet)();
    void (*pfnRelease)();
    bool (*pfnHas)();
    bool (*pfnInit)(); // the binder's initialising operation
    unsigned uUnused;
    bool bPostWorks; // InitPostInterface forwards to the manager
};

void PrintTo(const SBinderCase& binder, std::ostream* pOut)
{
    *pOut << binder.szName;
}

template <class TBinder> SBinderCase Case(const char* szName, bool (*pfnInit)(), unsigned uUnused, bool bPostWorks)
{
    // The lambda converts the binder's own pointer type to BaseBinders*; the address of GetThis
    // would not fit the field, because its return type differs.
    return {szName,
            &TBinder::CreateInstance,
            []() -> BaseBinders* { return TBinder::GetThis(); },
            &TBinder::ReleaseInstance,
            &TBinder::HasInstance,
            pfnInit,
            uUnused,
            bPostWorks};
}

// Needs an existing instance, so a test calls pfnCreate before pfnInit.
template <class TBinder> bool InitOf()
{
    return TBinder::GetThis()->Init();
}

template <class TBinder> bool PreOf()
{
    return TBinder::GetThis()->InitPreInterface();
}

// This binder is initialised with the application's name and version and two database paths, so
// PreOf, which passes nothing, can't serve it. Its InitPreInterface without arguments is listed as
// unused.
bool InitSettings()
{
    std::string sDb;
    std::string sResources;
    Paths::GetSharedSettingsFile(sDb);
    Paths::GetResourcesFolder(sResources);
    return SettingsBinder::GetThis()->InitPreInterface("Quenbrook Loomwright", "2.0", sDb, sResources + "SharedSettings.qbs");
}

// A row has bPostWorks false exactly when it has kPost among the unused operations; keep the two
// in step. MsgBusBinder has two rows because either operation initialises it.
const SBinderCase kBinders[] = {
    Case<InterfaceBinder>("Interface", PreOf<InterfaceBinder>, kInit, true),
    Case<SettingsBinder>("Settings", InitSettings, kInit | kPre, true),
    Case<EditorBinder>("Editor", PreOf<EditorBinder>, kInit, true),
    Case<HelperBinder>("Helper", PreOf<HelperBinder>, kInit, true),
    Case<ReferenceBinder>("Reference", InitOf<ReferenceBinder>, kPre | kPost, false),
    Case<WebRenderBinder>("WebRender", InitOf<WebRenderBinder>, kPre | kPost, false),
    Case<RemoteBinder>("Remote", InitOf<RemoteBinder>, kPre | kPost, false),
    Case<ProjectBinder>("Project", InitOf<ProjectBinder>, kPre | kPost, false),
    Case<PluginsBinder>("Plugins", InitOf<PluginsBinder>, kPre | kPost, false),
    Case<MsgBusBinder>("MsgBusByInit", InitOf<MsgBusBinder>, kNone, true),
    Case<MsgBusBinder>("MsgBusByPre", PreOf<MsgBusBinder>, kNone, true),
    Case<ParserBinder>("Parser", InitOf<ParserBinder>, kPre | kPost, false),
};

class BinderLifecycleTest : public CoreTest, public ::testing::WithParamInterface<SBinderCase>
{
};

TEST_P(BinderLifecycleTest, OneInstanceUntilReleased)
{
    const SBinderCase& binder = GetParam();
    binder.pfnRelease(); // absent: nothing happens
    EXPECT_FALSE(binder.pfnHas());
    binder.pfnCreate();
    BaseBinders* pFirst = binder.pfnGet();
    binder.pfnCreate();
    EXPECT_EQ(pFirst, binder.pfnGet());
    binder.pfnRelease();
    EXPECT_FALSE(binder.pfnHas());
}

TEST_P(BinderLifecycleTest, GetThisBeforeCreateInstanceStopsTheProcess)
{
    // This style runs the test binary anew for the child instead of only forking, which matters
    // when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const SBinderCase& binder = GetParam();
    // The second argument is a pattern that the child's error output must match, so the process
    // has to stop with a message naming m_pThis.
    EXPECT_DEATH(binder.pfnGet(), "m_pThis");
}

TEST_P(BinderLifecycleTest, UnusedOperationsAnswerFalseAndChangeNothing)
{
    const SBinderCase& binder = GetParam();
    binder.pfnCreate();
    BaseBinders* pBinder = binder.pfnGet();
    // The first pass runs before initialising and the second after it, so an unused operation may
    // neither initialise the binder nor undo its state.
    for (bool bInitialised : {false, true})
    {
        if (bInitialised)
        {
            ASSERT_TRUE(binder.pfnInit());
        }
        if (binder.uUnused & kInit)
        {
            EXPECT_FALSE(pBinder->Init());
        }
        if (binder.uUnused & kPre)
        {
            EXPECT_FALSE(pBinder->InitPreInterface());
        }
        if (binder.uUnused & kPost)
        {
            EXPECT_FALSE(pBinder->InitPostInterface());
        }
        EXPECT_EQ(bInitialised, pBinder->Clear());
    }
}

TEST_P(BinderLifecycleTest, InitialiseDoneAndInitialiseAgain)
{
    const SBinderCase& binder = GetParam();
    binder.pfnCreate();
    BaseBinders* pBinder = binder.pfnGet();
    EXPECT_FALSE(pBinder->Clear());
    if (binder.bPostWorks)
    {
        // Too early: the binder exists but is not initialised yet.
        EXPECT_FALSE(pBinder->InitPostInterface());
    }

    ASSERT_TRUE(binder.pfnInit());
    EXPECT_EQ("", pBinder->GetLastError());
    // A second initialisation is refused, and the Clear after it shows that the first one still
    // holds.
    EXPECT_FALSE(binder.pfnInit());
    EXPECT_TRUE(pBinder->Clear());
    if (binder.bPostWorks)
    {
        EXPECT_TRUE(pBinder->InitPostInterface());
    }

    pBinder->Done();
    EXPECT_FALSE(pBinder->Clear());
    // Done may be repeated; the second call must change nothing.
    pBinder->Done();
    EXPECT_FALSE(pBinder->Clear());

    // The same instance can be initialised again after Done, without another pfnCreate. It is then
    // released while still initialised, with no Done before.
    EXPECT_TRUE(binder.pfnInit());
    EXPECT_TRUE(pBinder->Clear());
    binder.pfnRelease();
    EXPECT_FALSE(binder.pfnHas());
}

INSTANTIATE_TEST_SUITE_P(AllBinders, BinderLifecycleTest, ::testing::ValuesIn(kBinders),
                         [](const auto& info) { return std::string(info.param.szName); });
} // namespace
