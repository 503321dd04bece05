#pragma once

#include "SAddSearchResult.h"
#include "SearchMatcher.h"

#include <atomic>
#include <string>
#include <vector>

// One file's text to its hits, line by line. Lines end at line feeds;
// carriage returns stay in the line, and a last line feed opens no line.
class SearchTextScan
{
public:
    // Appends the hits; false when the kill flag stopped the scan.
    static bool Scan(const SearchMatcher& matcher, int iFileID, const std::string& sFileName, const std::string& sText,
                     std::vector<SAddSearchResult>& vHits, const std::atomic<bool>* pKill = nullptr);
};
