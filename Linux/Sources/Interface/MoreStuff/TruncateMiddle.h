#pragma once

#include <wx/string.h>

#include <functional>

// The width a text takes when drawn; the caller picks the font.
using TextMeasure = std::function<int(const wxString&)>;

// The text shortened around its middle, with "..." for what was removed, so
// that it fits the width. A text that fits comes back as it is; when the width
// leaves no room, what remains is a few characters around "...".
wxString stringByTruncatingMiddleToWidth(const wxString& text, int iWidth, const TextMeasure& measure);
