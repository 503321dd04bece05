#pragma once

#include "InterfaceRecords.h"
#include "RecordingAppController.h"
#include "RecordingProjectCallback.h"

#include <functional>
#include <string>
#include <vector>

class ProjectBinder;

// One call of the interface into the project binder, with the answer it must
// give and the project codes it must send, in that order. With bAmongOthers
// the codes must appear in that order while others may come between them;
// otherwise they are all the step sends.
struct SFlowStep
{
    std::string sWhat;
    std::function<bool(ProjectBinder&)> fnCall;
    bool bAnswer = true;
    std::vector<int> vCodes;
    // Checks of the records the step sent; may be empty.
    std::function<void(const RecordingProjectCallback&)> fnCheck;
    bool bAmongOthers = false;
};

// Plays steps through the project binder of a core started on the recorder.
// Each step's project records are copied during the call; the interface
// question for the selected tree node (interface code 50) is answered with
// m_selection.
class FlowScript
{
public:
    explicit FlowScript(RecordingAppController& recorder);
    ~FlowScript();
    FlowScript(const FlowScript&) = delete;
    FlowScript& operator=(const FlowScript&) = delete;

    void Run(const std::vector<SFlowStep>& vSteps);
    // What the last step sent.
    const RecordingProjectCallback& Sent() const { return m_sent; }

    SSelectedTreeNode m_selection;

private:
    void Check(const SFlowStep& step, bool bAnswer);

    RecordingAppController& m_recorder;
    RecordingProjectCallback m_sent;
};
