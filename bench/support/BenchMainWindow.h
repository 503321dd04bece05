#pragma once

#include "AppDelegate.h"

#include <ftw.h>
#include <wx/evtloop.h>
#include <wx/timer.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

// The program's delegate with its main window built on demand, whose end
// leaves the benchmark's own main loop running.
class BenchDelegate : public AppDelegate
{
public:
    using AppDelegate::buildMainWindow;
    void ExitMainLoop() override {}
};

// Runs the event loop for a while with no timer but the one that ends it:
// the figure of an idle program must not count the measure's own wake-ups.
inline void RunEventsFor(double dSeconds)
{
    wxGUIEventLoop loop;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.Exit(); });
    timer.StartOnce(static_cast<int>(dSeconds * 1000));
    loop.Run();
}

inline void RemoveTree(const std::string& sPath)
{
    nftw(
        sPath.c_str(), [](const char* pszPath, const struct stat*, int, struct FTW*) { return remove(pszPath); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

// The benchmark's own resident memory: the window runs in its process.
inline double OwnResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string sLine;
    while (std::getline(status, sLine))
        if (sLine.rfind("VmRSS:", 0) == 0)
            return std::atof(sLine.c_str() + 6) / 1024.0;
    return -1;
}
