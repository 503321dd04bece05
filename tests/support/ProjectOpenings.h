#pragma once

#include "GuiTest.h"
#include "ProjectBinder.h"

// The program adds a project's items in turns of its loop once the call that
// opens it has answered, and passes over the disk for a window brought to the
// front in such turns too: a test that looks at the tree, the editors or the
// model straight after either first runs the loop until both have ended.
inline bool WaitUntilProjectsOpened(int timeoutMs = 60000)
{
    return PumpUntil(
        []
        {
            bool bOpening = false;
            bool bPassing = false;
            return !ProjectBinder::HasInstance() ||
                   (ProjectBinder::GetThis()->IsOpeningProjects(bOpening) && !bOpening &&
                    ProjectBinder::GetThis()->IsPassingOverDisk(bPassing) && !bPassing);
        },
        timeoutMs);
}
