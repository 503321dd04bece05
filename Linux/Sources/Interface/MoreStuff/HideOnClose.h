#pragma once

#include <functional>

class wxTopLevelWindow;

// The window's close box hides it, through fnHide when given, so that it is
// kept for the next request; a close that cannot be refused still closes.
void HideOnClose(wxTopLevelWindow* pWindow, std::function<void()> fnHide = {});
