#pragma once

#include <memory>
#include <string>

// One hit of the find-in-files worker, as the results list takes it. The hits
// of one line share its text.
struct SAddSearchResult
{
    int iFileID = -1;
    std::string sFileName;
    int iLine = 0;       // from 1
    int iOccurrence = 0; // hits accepted earlier in the same line
    std::shared_ptr<const std::string> pLineText; // UTF-8, without its line feed

    const std::string& LineText() const
    {
        static const std::string sEmpty;
        return pLineText != nullptr ? *pLineText : sEmpty;
    }
};
