#pragma once

#include <wx/bitmap.h>

#include <string>

// A browser's icon (a GIcon string) at the given size in pixels; an invalid
// bitmap when there is none.
wxBitmap BrowserIcon(const std::string& sIcon, int iPixels);
