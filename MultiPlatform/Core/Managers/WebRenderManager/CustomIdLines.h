#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// The source line of each element the preview marked, by its index. A long
// page marks an element on nearly every line: kept as one int each, the
// table alone would be a tenth of the page. Lines rise in small steps, so
// each run of entries keeps its first line and a byte per entry above it.
class CustomIdLines
{
public:
    void Adopt(std::vector<int32_t>& vLines);
    // -1 for an index out of range.
    int Line(size_t uIndex) const;
    size_t Size() const { return m_uSize; }
    size_t HeldBytes() const;

private:
    static constexpr size_t kRun = 64;
    static constexpr int32_t kMaxStep = 255;

    size_t m_uSize = 0;
    std::vector<int32_t> m_vRunFirst;
    std::vector<uint8_t> m_vAbove;
    // Runs whose lines are not within a byte of their first, kept whole.
    std::unordered_map<size_t, std::vector<int32_t>> m_mapWideRuns;
};
