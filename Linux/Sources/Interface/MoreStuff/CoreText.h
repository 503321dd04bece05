#pragma once

#include <wx/string.h>

#include <string>

// Text from the core (UTF-8) as shown in the interface. Invalid bytes become
// U+FFFD each, so a name with a stray byte never turns into an empty string.
wxString CoreText(const std::string& utf8);
