#pragma once

#include <functional>

// Runs a call on the main thread in a turn of the toolkit's loop that finds
// nothing more urgent: input, timers and drawing go first, so work cut into
// such turns leaves the window answering. Only while that loop runs.
class IdleTurn
{
public:
    static void Post(std::function<void()> call);
};
