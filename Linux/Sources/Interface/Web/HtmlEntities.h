#pragma once

#include <cstddef>
#include <string>

// Named character references for the text that in-page editing writes back
// into the source: the HTML 4.01 named characters less those an editor would
// rather keep literal (the markup characters, the spaces and joiners, the
// Greek capitals that look like Latin ones, and a few rare symbols).
class HtmlEntities
{
public:
    // Every character of the table replaced by "&name;"; everything else,
    // invalid UTF-8 included, stays byte for byte.
    static std::string Escape(const std::string& sUtf8);
    // The number of characters the table names.
    static std::size_t Count();
    // The name of a code point, or null when the table has none.
    static const char* NameOf(char32_t cCodePoint);
};
