#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

// Gives the icon of a file or folder row from its path and marks.
class IconSource
{
public:
    virtual ~IconSource() = default;
    virtual wxBitmap iconForPath(const wxString& path, bool bModified, bool bTitle, bool bReference, bool bLink,
                                 bool bFolder, bool bValid) = 0;
};
