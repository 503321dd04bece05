#include "SearchTextScan.h"

#include <cstring>

bool SearchTextScan::Scan(const SearchMatcher& matcher, int iFileID, const std::string& sFileName,
                          const std::string& sText, std::vector<SAddSearchResult>& vHits, const std::atomic<bool>* pKill)
{
    // Most texts hold no candidate at all: one look at the whole text spares
    // the look at each line. A find text holds no line feed that could match.
    if (!matcher.MayMatch(sText.data(), sText.size()))
        return true;
    std::vector<long> vLineHits;
    const char* pText = sText.data();
    size_t iStart = 0;
    int iLine = 0;
    while (iStart < sText.size())
    {
        const void* pFeed = memchr(pText + iStart, '\n', sText.size() - iStart);
        const size_t iEnd = pFeed != nullptr ? static_cast<size_t>(static_cast<const char*>(pFeed) - pText) : sText.size();
        ++iLine;
        if (matcher.MayMatch(pText + iStart, iEnd - iStart))
        {
            matcher.LineHits(pText + iStart, iEnd - iStart, SearchMatcher::EMV_Find, vLineHits, pKill);
            std::shared_ptr<const std::string> pLine;
            if (!vLineHits.empty())
                pLine = std::make_shared<const std::string>(sText, iStart, iEnd - iStart);
            for (size_t i = 0; i < vLineHits.size(); ++i)
                vHits.push_back({iFileID, sFileName, iLine, static_cast<int>(i), pLine});
        }
        // A long line without a feed is looked at inside the matcher.
        if (pKill != nullptr && pKill->load(std::memory_order_relaxed))
            return false;
        iStart = iEnd + 1;
    }
    return true;
}
