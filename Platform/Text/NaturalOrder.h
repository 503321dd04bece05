#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// The order in which a desktop lists names: letters without regard to case
// (the Unicode case fold, not the locale), and runs of digits by the number
// they write, so that "page-9" comes before "page-10".
class NaturalOrder
{
public:
    // -1, 0 or 1 as a sorts before, equal to or after b. Names that differ
    // only in case or in leading zeros are put in byte order, so only equal
    // names compare equal.
    static int Compare(const std::string& a, const std::string& b);
    static bool Less(const std::string& a, const std::string& b) { return Compare(a, b) < 0; }
    // Sorts the items by the name each gives.
    template <class TItem, class TName> static void Sort(std::vector<TItem>& vItems, TName nameOf);

private:
    // Compares two texts already folded.
    static int CompareFolded(const std::string& a, const std::string& b);
    static std::string Fold(const std::string& sName);
};

template <class TItem, class TName> void NaturalOrder::Sort(std::vector<TItem>& vItems, TName nameOf)
{
    // Each name is folded once, not at every comparison.
    std::vector<std::pair<std::string, size_t>> vKeys;
    vKeys.reserve(vItems.size());
    for (size_t i = 0; i < vItems.size(); ++i)
        vKeys.emplace_back(Fold(nameOf(vItems[i])), i);
    std::stable_sort(vKeys.begin(), vKeys.end(),
                     [&](const auto& a, const auto& b)
                     {
                         const int iOrder = CompareFolded(a.first, b.first);
                         return iOrder != 0 ? iOrder < 0 : nameOf(vItems[a.second]) < nameOf(vItems[b.second]);
                     });
    std::vector<TItem> vSorted;
    vSorted.reserve(vItems.size());
    for (const auto& key : vKeys)
        vSorted.push_back(std::move(vItems[key.second]));
    vItems = std::move(vSorted);
}
