/*
 * Brings the core up for a test and takes it down again. StartCore hands the recorder to the
 * master binder between the two init phases, and its result is that of the first phase alone.
 * TearDown releases the binders first, then opens the hop, and runs the waiting wx events last.
 */
#include "CoreFixture.h"

#include "EditorBinder.h"
#include "HelperBinder.h"
#include "InterfaceBinder.h"
#include "MainThreadHop.h"
#include "MasterBinder.h"
#include "MsgBusBinder.h"
#include "ParserBinder.h"
#include "Paths/Paths.h"
#include "PluginsBinder.h"
#include "ProjectBinder.h"
#include "ReferenceBinder.h"
#include "RemoteBinder.h"
#include "SettingsBinder.h"
#include "WebRenderBinder.h"

#include <wx/app.h>

void CoreTest::TearDown()
{
    ReleaseAllBinders();
    MainThreadHop::Open();
    // Needs a live wx application object. Events still queued are handled here, so none is left
    // for the next test.
    wxAppConsole::GetInstance()->ProcessPendingEvents();
}

void CoreTest::ReleaseAllBinders()
{
    MasterBinder::ReleaseInstance();
    InterfaceBinder::ReleaseInstance();
    SettingsBinder::ReleaseInstance();
    EditorBinder::ReleaseInstance();
    HelperBinder::ReleaseInstance();
    ReferenceBinder::ReleaseInstance();
    WebRenderBinder::ReleaseInstance();
    RemoteBinder::ReleaseInstance();
    ProjectBinder::ReleaseInstance();
    PluginsBinder::ReleaseInstance();
    MsgBusBinder::ReleaseInstance();
    ParserBinder::ReleaseInstance();
}

std::string CoreTest::DatabasePath()
{
    std::string path;
    Paths::GetSharedSettingsFile(path);
    return path;
}

bool CoreTest::StartCore(RecordingAppController& recorder)
{
    MasterBinder* pMaster = MasterBinder::GetInstance();
    bool bStarted = pMaster->InitPreInterface();
    pMaster->SetInterfacePointer(&recorder);
    pMaster->InitPostInterface();
    return bStarted;
}
