#pragma once

#include <wx/bitmap.h>

#include <string>

// A picture of the program's images folder by name; ".png" is appended to a
// name without an extension. A missing picture gives an empty bitmap.
wxBitmap ImageByName(const std::string& name);
