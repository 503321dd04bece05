#include "CustomIdLines.h"

#include <algorithm>

void CustomIdLines::Adopt(std::vector<int32_t>& vLines)
{
    m_uSize = vLines.size();
    const size_t uRuns = (m_uSize + kRun - 1) / kRun;
    std::vector<int32_t>(uRuns).swap(m_vRunFirst);
    std::vector<uint8_t>(m_uSize).swap(m_vAbove);
    m_mapWideRuns.clear();
    for (size_t uRun = 0; uRun < uRuns; ++uRun)
    {
        const auto itBegin = vLines.begin() + static_cast<std::ptrdiff_t>(uRun * kRun);
        const auto itEnd = vLines.begin() + static_cast<std::ptrdiff_t>(std::min(m_uSize, (uRun + 1) * kRun));
        const int32_t iFirst = *itBegin;
        m_vRunFirst[uRun] = iFirst;
        if (std::any_of(itBegin, itEnd, [&](int32_t iLine) { return iLine < iFirst || iLine - iFirst > kMaxStep; }))
        {
            m_mapWideRuns.emplace(uRun, std::vector<int32_t>(itBegin, itEnd));
            continue;
        }
        for (auto it = itBegin; it != itEnd; ++it)
            m_vAbove[static_cast<size_t>(it - vLines.begin())] = static_cast<uint8_t>(*it - iFirst);
    }
    std::vector<int32_t>().swap(vLines);
}

int CustomIdLines::Line(size_t uIndex) const
{
    if (uIndex >= m_uSize)
        return -1;
    const size_t uRun = uIndex / kRun;
    const auto itWide = m_mapWideRuns.find(uRun);
    if (itWide != m_mapWideRuns.end())
        return itWide->second[uIndex % kRun];
    return m_vRunFirst[uRun] + m_vAbove[uIndex];
}

size_t CustomIdLines::HeldBytes() const
{
    size_t uBytes = m_vRunFirst.capacity() * sizeof(int32_t) + m_vAbove.capacity();
    for (const auto& run : m_mapWideRuns)
        uBytes += run.second.capacity() * sizeof(int32_t);
    return uBytes;
}
