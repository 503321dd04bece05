/*
 * Lowers only "A" to "Z", whatever the locale, so bytes of multibyte UTF-8 characters stay
 * unchanged.
 */
#include "UpToLow.h"

char UpToLowChar(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpToLowC(char c)
{
    return UpToLowChar(c);
}

std::string UpToLow(const std::string& s)
{
    std::string lower = s;
    for (char& c : lower)
        c = UpToLowChar(c);
    return lower;
}
