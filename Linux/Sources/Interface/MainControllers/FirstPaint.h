#pragma once

#include <functional>

class wxTopLevelWindow;

// Runs an action once a window about to be shown is on screen and has painted
// once, so that slow work (reading a big file) never keeps a new window
// blank or unmapped. Called before the window is shown; a window shown
// already runs the action on the next turn of the loop.
class FirstPaint
{
public:
    static void Then(wxTopLevelWindow* pWindow, std::function<void()> fnAction);
};
