#pragma once

#include <string>

// Comparison of UTF-8 texts without regard to letter case, by the Unicode
// case fold, so that the result does not depend on the process locale.
class CaseFold
{
public:
    // -1, 0 or 1 as a sorts before, equal to or after b. Folded texts
    // compare byte for byte; a text that is not valid UTF-8 is compared as
    // it stands, so two different invalid texts never compare equal.
    static int Compare(const char* a, const char* b);
    // The folded text, which Compare compares; an invalid text unchanged.
    static std::string Fold(const char* text);
};
