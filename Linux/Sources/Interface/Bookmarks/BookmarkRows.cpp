/*
 * Changes bookmark rows by index; remove and update answer false for an index outside the rows,
 * which spares the controller a reload.
 */
#include "BookmarkRows.h"

bool BookmarkRows::remove(int iRow)
{
    if (!contains(iRow))
        return false;
    // The rows behind move up by one, so older indexes now name other rows.
    m_vRows.erase(m_vRows.begin() + iRow);
    return true;
}

bool BookmarkRows::update(int iRow, const BookmarkItem& item)
{
    if (!contains(iRow))
        return false;
    m_vRows[static_cast<size_t>(iRow)] = item;
    return true;
}

void BookmarkRows::rename(const std::list<int>& lRows, const std::string& path)
{
    const std::string name = BookmarkItem::lastComponent(path);
    for (int iRow : lRows)
        if (contains(iRow))
            m_vRows[static_cast<size_t>(iRow)].location = name;
}
