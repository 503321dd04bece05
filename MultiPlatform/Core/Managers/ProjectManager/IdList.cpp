/*
 * Keeps ids in the order they were added, with an index from id to list position so that removal
 * needs no scan of the list.
 */
#include "IdList.h"

// Rebuilds the index, since copied iterators would still point into the other list.
IdList::IdList(const IdList& other)
{
    for (int iId : other.m_lIds)
        push_back(iId);
}

IdList& IdList::operator=(const IdList& other)
{
    if (this != &other)
    {
        IdList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void IdList::push_back(int iId)
{
    m_lIds.push_back(iId);
    // Ids mostly come in rising order: the end is then the right place.
    m_mIndex.emplace_hint(m_mIndex.end(), iId, std::prev(m_lIds.end()));
}

size_t IdList::remove(int iId)
{
    auto range = m_mIndex.equal_range(iId);
    size_t uRemoved = 0;
    for (auto it = range.first; it != range.second; ++it, ++uRemoved)
        m_lIds.erase(it->second);
    m_mIndex.erase(range.first, range.second);
    return uRemoved;
}

void IdList::clear()
{
    m_lIds.clear();
    m_mIndex.clear();
}
