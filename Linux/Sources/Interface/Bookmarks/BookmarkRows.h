#pragma once

#include "BookmarkItem.h"

#include <list>
#include <string>
#include <vector>

// The rows in the order of the core's bookmark list: every change names a
// row by its index there, and indexes outside the rows are ignored.
class BookmarkRows
{
public:
    const std::vector<BookmarkItem>& rows() const { return m_vRows; }
    size_t size() const { return m_vRows.size(); }
    bool contains(int iRow) const { return iRow >= 0 && static_cast<size_t>(iRow) < m_vRows.size(); }

    void reset(std::vector<BookmarkItem> vRows) { m_vRows = std::move(vRows); }
    void add(const BookmarkItem& item) { m_vRows.push_back(item); }
    bool remove(int iRow);
    bool update(int iRow, const BookmarkItem& item);
    // The file name of the listed rows becomes the path's last component.
    void rename(const std::list<int>& lRows, const std::string& path);

private:
    std::vector<BookmarkItem> m_vRows;
};
