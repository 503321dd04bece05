#pragma once

#include <functional>

class wxTopLevelWindow;

// Escape anywhere in the window runs fnCancel; every other key goes on.
void CancelOnEscape(wxTopLevelWindow* pWindow, std::function<void()> fnCancel);

// Escape anywhere in the window closes it as its close box does.
void CloseOnEscape(wxTopLevelWindow* pWindow);
