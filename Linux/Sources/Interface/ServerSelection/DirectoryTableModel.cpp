/*
 * Fills a cell from the shared rows, leaving the value untouched past their end.
 */
#include "DirectoryTableModel.h"

void DirectoryTableModel::GetValueByRow(wxVariant& value, unsigned int uRow, unsigned int) const
{
    if (uRow >= m_rows.size())
        return;
    const DirectoryItem& row = m_rows[uRow];
    value << wxDataViewIconText(row.m_pDirectoryName, row.m_pImage);
}
