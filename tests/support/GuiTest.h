#pragma once

#include "TestEnvironment.h"

#include <functional>

// Runs the wx event loop until done() holds or the timeout passes; returns done().
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 10000);

// Base fixture of tests with real widgets.
class GuiTest : public IsolatedTest
{
};
