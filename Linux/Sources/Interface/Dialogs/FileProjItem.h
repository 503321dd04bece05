#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

// A row of the save files and projects sheet: a heading, a file, the
// separator or a quick project.
class FileProjItem
{
public:
    enum EFP_ItemType
    {
        EFP_FilesHeader = 0,
        EFP_ModifiedFile = 1,
        EFP_QuickFile = 2,
        EFP_Separator = 3,
        EFP_ProjectsHeader = 4,
        EFP_QuickProject = 5,
    };

    FileProjItem() = default;
    FileProjItem(int iItemType, const wxString& label, const wxBitmap& image = wxBitmap(), int iItemId = -1);

    const wxBitmap& image() const { return m_pImage; }
    void setImage(const wxBitmap& image) { m_pImage = image; }
    const wxString& label() const { return m_sLabel; }
    void setLabel(const wxString& label) { m_sLabel = label; }
    int itemId() const { return m_iItemId; }
    void setItemId(int iItemId) { m_iItemId = iItemId; }
    int itemType() const { return m_iItemType; }
    void setItemType(int iItemType) { m_iItemType = iItemType; }

    // Files and quick projects can be picked; headings and the separator not.
    bool isSelectable() const;
    bool isHeader() const;

private:
    wxBitmap m_pImage;
    wxString m_sLabel;
    int m_iItemId = -1;
    int m_iItemType = EFP_ModifiedFile;
};
