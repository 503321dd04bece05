#pragma once

#include "RecordingAppController.h"
#include "TestEnvironment.h"

#include <string>

// A per-test user environment with the real seed, and a clean core after the
// test: every binder released and the hop open again.
class CoreTest : public IsolatedTest
{
protected:
    void TearDown() override;

    static void ReleaseAllBinders();
    // Where the settings database of this test lives.
    static std::string DatabasePath();
    // Phase 1, the controller, phase 2.
    static bool StartCore(RecordingAppController& recorder);

    RecordingAppController m_recorder;
};
