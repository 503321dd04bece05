#pragma once

#include <string>
#include <vector>

// Builds the texts of alerts and messages that the core sends to the
// interface. Fixed texts go through the translation lookup; names and paths
// are put in as the bytes they are, so a name holding "%" or bytes that are
// not UTF-8 reaches the interface unchanged.
class AlertText
{
public:
    // The translation of a fixed text as UTF-8, the text itself when there is
    // none. An empty text stays empty.
    static std::string Translated(const wchar_t* pszText);
    // Fills each "%s" and "%d" of the format, in order, with the next value.
    // The values are never read as formats themselves.
    static std::string FillIn(std::string sFormat, const std::vector<std::string>& vValues);
    // Translated, then filled in.
    static std::string Format(const wchar_t* pszFormat, const std::vector<std::string>& vValues);
};
