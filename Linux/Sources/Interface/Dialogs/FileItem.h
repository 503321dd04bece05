#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

// A row of the save-files sheet: a file with its icon and shortened path.
class FileItem
{
public:
    const wxBitmap& image() const { return m_pImage; }
    void setImage(const wxBitmap& image) { m_pImage = image; }
    const wxString& label() const { return m_sLabel; }
    void setLabel(const wxString& label) { m_sLabel = label; }
    int fileId() const { return m_iFileId; }
    void setFileId(int iFileId) { m_iFileId = iFileId; }

private:
    wxBitmap m_pImage;
    wxString m_sLabel;
    int m_iFileId = -1;
};
