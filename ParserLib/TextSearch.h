#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Finds a needle in time linear in the text, whatever its bytes: a plain
// find can compare nearly the whole needle at every candidate, which on
// repetitive pages with caller-given needles never ends.
class TextSearch
{
public:
    explicit TextSearch(std::string_view needle);

    // First occurrence at or after uFrom, npos when none.
    size_t FindIn(std::string_view text, size_t uFrom) const;

    // Calls f(position) for each occurrence in order, starting at or after
    // uFrom, until f returns false.
    template <class F>
    void EachIn(std::string_view text, size_t uFrom, F&& f) const
    {
        if (m_vBorders.empty())
        {
            for (size_t at = text.find(m_sNeedle, uFrom); at != std::string_view::npos; at = text.find(m_sNeedle, at + 1))
            {
                if (!f(at))
                    return;
            }
            return;
        }
        const size_t m = m_sNeedle.size();
        size_t k = 0;
        for (size_t i = uFrom; i < text.size(); ++i)
        {
            while (k > 0 && text[i] != m_sNeedle[k])
                k = m_vBorders[k - 1];
            if (text[i] == m_sNeedle[k])
                ++k;
            if (k == m)
            {
                if (!f(i + 1 - m))
                    return;
                k = m_vBorders[m - 1];
            }
        }
    }

private:
    std::string_view m_sNeedle;
    // Longest proper border of each needle prefix, for long needles only.
    std::vector<size_t> m_vBorders;
};
