#pragma once

#include <functional>

class wxButton;
class wxTopLevelWindow;

// Escape anywhere in the window runs fnCancel; every other key goes on.
void CancelOnEscape(wxTopLevelWindow* pWindow, std::function<void()> fnCancel);

// Escape anywhere in the window closes it as its close box does.
void CloseOnEscape(wxTopLevelWindow* pWindow);

// The button becomes the window's default, and Enter anywhere in the window
// presses it while it is enabled, even where the focus sits on another
// button or a list; a text of several lines and a table's cells keep their
// Enter.
void PressOnEnter(wxTopLevelWindow* pWindow, wxButton* pDefault);
