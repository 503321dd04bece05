#pragma once

#include <string>

// UTF-8 to and from the engine's wide strings, through GLib; invalid input
// gives an empty result.
std::wstring Utf8ToWide(const std::string& sText);
std::string WideToUtf8(const std::wstring& sText);
