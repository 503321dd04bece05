#pragma once

#include <functional>

class wxWindow;

// Runs a call on the loop turn after a window's first paint: what can wait
// (a long document, say) comes once the window stands on the screen.
class FirstDraw
{
public:
    // At once, on the next turn of the loop, when the window has no native
    // widget to watch.
    static void Then(wxWindow* pWindow, std::function<void()> fnCall);
};
