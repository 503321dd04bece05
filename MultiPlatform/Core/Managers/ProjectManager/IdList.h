#pragma once

#include <cstddef>
#include <list>
#include <map>

// Ids in the order they were added, with an index so that taking one id out
// costs O(log n) whatever the length. An id may stand more than once.
class IdList
{
public:
    using const_iterator = std::list<int>::const_iterator;

    IdList() = default;
    IdList(const IdList& other);
    IdList& operator=(const IdList& other);
    IdList(IdList&&) noexcept = default;
    IdList& operator=(IdList&&) noexcept = default;

    void push_back(int iId);
    // Removes every entry of the id; answers how many went.
    size_t remove(int iId);
    bool contains(int iId) const { return m_mIndex.count(iId) != 0; }
    void clear();

    size_t size() const { return m_lIds.size(); }
    bool empty() const { return m_lIds.empty(); }
    const_iterator begin() const { return m_lIds.begin(); }
    const_iterator end() const { return m_lIds.end(); }
    int front() const { return m_lIds.front(); }
    int back() const { return m_lIds.back(); }

private:
    std::list<int> m_lIds;
    std::multimap<int, std::list<int>::iterator> m_mIndex;
};
