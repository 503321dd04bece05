#pragma once

#include <wx/string.h>

#include <string>

// Text from the core (UTF-8) as shown in the interface. Invalid bytes become
// U+FFFD each, so a name with a stray byte never turns into an empty string.
wxString CoreText(const std::string& utf8);

// A stored name as lists, fields and menus show it: one longer than any real
// name is cut at a character and ends with "…", so that a name of any length
// in the settings is shown without holding the window.
std::string ShownName(const std::string& utf8);

// Interface text iTextId in the user's language (UTF-8); the English words
// when the core has no translation or is not running.
std::string TranslatedText(int iTextId, const char* pEnglish);
