#pragma once

#include <gtest/gtest.h>

#include <string>

// Two long texts compared by size and their first differing byte, so that a
// failure does not print megabytes.
inline ::testing::AssertionResult SameText(const std::string& sActual, const std::string& sExpected)
{
    if (sActual == sExpected)
        return ::testing::AssertionSuccess();
    size_t uAt = 0;
    while (uAt < sActual.size() && uAt < sExpected.size() && sActual[uAt] == sExpected[uAt])
        ++uAt;
    return ::testing::AssertionFailure() << "sizes " << sActual.size() << " and " << sExpected.size()
                                         << ", first difference at byte " << uAt << ": \""
                                         << sActual.substr(uAt, 40) << "\" instead of \"" << sExpected.substr(uAt, 40)
                                         << "\"";
}
