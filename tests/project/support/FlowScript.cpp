/*
 * Plays each step's call on the project binder and compares the answer and the codes it caused
 * with what the step expects. The constructor hooks into the recorder so that project codes reach
 * m_sent during the call; Run empties m_sent before each step, and Check reads it afterwards.
 */
#include "FlowScript.h"

#include "EIM_RefreshCode.h"
#include "ProjectBinder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Whether vWanted appears in vCodes in its order, others between allowed.
bool InOrderAmong(const std::vector<int>& vWanted, const std::vector<int>& vCodes)
{
    auto it = vCodes.begin();
    for (int iCode : vWanted)
    {
        it = std::find(it, vCodes.end(), iCode);
        if (it == vCodes.end())
            return false;
        // Moves past the match, so a code wanted twice must have been sent twice.
        ++it;
    }
    return true;
}
} // namespace

FlowScript::FlowScript(RecordingAppController& recorder) : m_recorder(recorder)
{
    m_recorder.m_fnOnRefresh = [this](RecordingAppController::EManager eManager, int iCode, void* pRecord)
    {
        if (eManager == RecordingAppController::Project)
            RecordingProjectCallback::Callback(&m_sent, EPM_RefreshCode(iCode), pRecord);
        else if (eManager == RecordingAppController::Interface && iCode == EIM_GetSelectedTreeNode && pRecord != nullptr)
            *static_cast<SSelectedTreeNode*>(pRecord) = m_selection;
    };
}

FlowScript::~FlowScript()
{
    // The hook holds this object's address and must not outlive it.
    m_recorder.m_fnOnRefresh = nullptr;
}

void FlowScript::Run(const std::vector<SFlowStep>& vSteps)
{
    for (const SFlowStep& step : vSteps)
    {
        SCOPED_TRACE(step.sWhat);
        m_sent.Reset();
        ProjectBinder* pBinder = ProjectBinder::GetThis();
        // A failure returns from Run, so the remaining steps are not played.
        ASSERT_NE(nullptr, pBinder);
        Check(step, step.fnCall(*pBinder));
    }
}

void FlowScript::Check(const SFlowStep& step, bool bAnswer)
{
    EXPECT_EQ(step.bAnswer, bAnswer);
    if (step.bAmongOthers)
        EXPECT_TRUE(InOrderAmong(step.vCodes, m_sent.Codes())) << ::testing::PrintToString(m_sent.Codes());
    else
        EXPECT_EQ(step.vCodes, m_sent.Codes());
    if (step.fnCheck)
        step.fnCheck(m_sent);
}
