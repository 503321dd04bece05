#pragma once

#include <algorithm>
#include <list>
#include <string>
#include <vector>

// The language list of a code reference panel with one row cache per
// language, in the list's order. Indexes outside the list find nothing.
template <class TRow>
class LanguageRows
{
public:
    // New names, every cache empty.
    void load(const std::list<std::string>& names)
    {
        m_vNames.assign(names.begin(), names.end());
        m_vRows.assign(m_vNames.size(), {});
    }
    const std::vector<std::string>& names() const { return m_vNames; }
    bool listed(int iIndex) const { return iIndex >= 0 && static_cast<size_t>(iIndex) < m_vNames.size(); }
    // -1 for a name that is not listed.
    int indexOf(const std::string& name) const
    {
        const auto found = std::find(m_vNames.begin(), m_vNames.end(), name);
        return found != m_vNames.end() ? static_cast<int>(found - m_vNames.begin()) : -1;
    }
    const std::string& nameAt(int iIndex) const { return m_vNames[static_cast<size_t>(iIndex)]; }
    // The cache of a listed language.
    std::vector<TRow>& rowsAt(int iIndex) { return m_vRows[static_cast<size_t>(iIndex)]; }
    // The cache of a language; empty for one that is not listed.
    const std::vector<TRow>& rowsOf(int iIndex) const { return listed(iIndex) ? m_vRows[static_cast<size_t>(iIndex)] : m_vNone; }
    const TRow* rowAt(int iIndex, int iRow) const
    {
        const std::vector<TRow>& rows = rowsOf(iIndex);
        return iRow >= 0 && static_cast<size_t>(iRow) < rows.size() ? &rows[static_cast<size_t>(iRow)] : nullptr;
    }

private:
    std::vector<std::string> m_vNames;
    std::vector<std::vector<TRow>> m_vRows;
    const std::vector<TRow> m_vNone;
};
