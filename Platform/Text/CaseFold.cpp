#include "Text/CaseFold.h"

#include <glib.h>

#include <cstring>
#include <string>

namespace
{
// ASCII letters fold to their small forms and nothing else in ASCII folds,
// so a plain ASCII text (most paths) needs no Unicode tables.
bool FoldAscii(const char* text, std::string& result)
{
    const size_t length = std::strlen(text);
    result.resize(length);
    for (size_t i = 0; i < length; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80)
            return false;
        result[i] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    return true;
}

// The fold of a valid text; the text itself when it is not valid UTF-8.
std::string Folded(const char* text)
{
    std::string ascii;
    if (FoldAscii(text, ascii))
        return ascii;
    if (!g_utf8_validate(text, -1, nullptr))
        return text;
    gchar* folded = g_utf8_casefold(text, -1);
    std::string result(folded);
    g_free(folded);
    return result;
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}
} // namespace

std::string CaseFold::Fold(const char* text)
{
    return text == nullptr ? std::string() : Folded(text);
}

int CaseFold::Compare(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr)
        return Sign((a != nullptr) - (b != nullptr));
    return Sign(std::strcmp(Folded(a).c_str(), Folded(b).c_str()));
}
