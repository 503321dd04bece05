/*
 * Holds one row of the sheet and tells from its type alone whether it can be picked or is a
 * heading; the separator is neither.
 */
#include "FileProjItem.h"

FileProjItem::FileProjItem(int iItemType, const wxString& label, const wxBitmap& image, int iItemId)
    : m_pImage(image), m_sLabel(label), m_iItemId(iItemId), m_iItemType(iItemType)
{
}

bool FileProjItem::isSelectable() const
{
    return m_iItemType == EFP_ModifiedFile || m_iItemType == EFP_QuickFile || m_iItemType == EFP_QuickProject;
}

bool FileProjItem::isHeader() const
{
    return m_iItemType == EFP_FilesHeader || m_iItemType == EFP_ProjectsHeader;
}
