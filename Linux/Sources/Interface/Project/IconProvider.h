#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <string>

// Where the pictures of row icons come from: the desktop's icons for file
// types and the program's overlay pictures. An image that cannot be had
// comes back invalid.
class IconProvider
{
public:
    virtual ~IconProvider() = default;
    // The desktop's icon for the type of the file at the path.
    virtual wxImage fileIcon(const wxString& path, int iSize) = 0;
    // The icon of a plain file whose type nothing is known about.
    virtual wxImage genericFileIcon(int iSize) = 0;
    virtual wxImage folderIcon(int iSize) = 0;
    // One of the program's pictures by file name.
    virtual wxImage overlay(const std::string& name) = 0;
};

// The icons of the desktop's icon theme, found through the content type of
// the path; wx's own file and folder pictures when the theme has none.
class ThemeIconProvider : public IconProvider
{
public:
    wxImage fileIcon(const wxString& path, int iSize) override;
    wxImage genericFileIcon(int iSize) override;
    wxImage folderIcon(int iSize) override;
    wxImage overlay(const std::string& name) override;

private:
    // The first of the type's icon names the theme has, else the fallback art.
    static wxImage IconOfType(const std::string& contentType, const wxString& fallbackArt, int iSize);
};
