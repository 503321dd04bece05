/*
 * Replaces four markup characters in a single pass, so the ampersands it writes are not escaped
 * again: a<b&c becomes a&lt;b&amp;c.
 */
#include "MarkupEscaped.h"

std::string MarkupEscaped(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text)
    {
        switch (c)
        {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            // Bytes of multi-byte UTF-8 characters pass unchanged, since none of them equals an
            // ASCII character.
            escaped += c;
        }
    }
    return escaped;
}
