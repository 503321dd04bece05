#pragma once

#include <string>

// One hit of the find-in-files worker, as the results list takes it.
struct SAddSearchResult
{
    int iFileID = -1;
    std::string sFileName;
    int iLine = 0;       // from 1
    int iOccurrence = 0; // hits accepted earlier in the same line
    std::string sLineText; // UTF-8, without its line feed
};
