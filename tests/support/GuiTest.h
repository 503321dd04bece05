#pragma once

#include "TestEnvironment.h"

#include <functional>
#include <vector>

class wxWindow;

// Runs the wx event loop until done() holds or the timeout passes; returns done().
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 10000);

// Destroys the windows and runs the event loop until each is deleted, so that
// a test leaves none of them to the next; true when all are gone in time.
bool DestroyAndWait(const std::vector<wxWindow*>& vWindows, int timeoutMs = 10000);

// Base fixture of tests with real widgets.
class GuiTest : public IsolatedTest
{
};
