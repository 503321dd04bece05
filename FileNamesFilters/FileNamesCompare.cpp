/*
 * Supplies the orderings that sort name entries; equal entries compare false both ways, as the
 * standard sorts require.
 */
#include "FileNamesCompare.h"

#include "UpToLow.h"

#include <algorithm>

bool AlphabeticalCompare(const FileNameEntry& a, const FileNameEntry& b)
{
    return AlphabeticalCompareBytes(a.first, b.first);
}

bool AlphabeticalCompareBytes(std::string_view x, std::string_view y)
{
    const size_t common = std::min(x.size(), y.size());
    for (size_t i = 0; i < common; ++i)
    {
        // The cast fixes the sign even where plain char is unsigned: 0xC3 becomes -61, below "a"
        // at 97.
        const signed char cx = static_cast<signed char>(UpToLowChar(x[i]));
        const signed char cy = static_cast<signed char>(UpToLowChar(y[i]));
        if (cx != cy)
            return cx < cy;
    }
    return x.size() < y.size();
}

bool ModDateCompare(const FileNameEntry& a, const FileNameEntry& b)
{
    return a.second > b.second;
}
