/*
 * Finds the pictures for row icons in the desktop's theme and among the program's own images.
 * File, generic and folder requests share one path: a content type gives a list of icon names, and
 * the first name with a picture wins. The wx art id is the last resort, and an invalid image means
 * that failed too.
 */
#include "IconProvider.h"

#include "ContentType/ContentType.h"
#include "ImageByName.h"

#include <wx/artprov.h>
#include <wx/bitmap.h>

namespace
{

const char* const kUnknownType = "application/octet-stream";

// On GTK an art id that wx does not know is looked up as a theme icon name.
wxImage ArtImage(const wxString& id, int iSize)
{
    const wxBitmap bitmap = wxArtProvider::GetBitmap(id, wxART_OTHER, wxSize(iSize, iSize));
    if (!bitmap.IsOk())
        return wxImage();
    wxImage image = bitmap.ConvertToImage();
    // A picture of another size, say 24 pixels for a request of 16, is scaled so that callers get
    // the size they asked for.
    if (image.IsOk() && (image.GetWidth() != iSize || image.GetHeight() != iSize))
        image.Rescale(iSize, iSize, wxIMAGE_QUALITY_HIGH);
    return image;
}

} // namespace

wxImage ThemeIconProvider::IconOfType(const std::string& contentType, const wxString& fallbackArt, int iSize)
{
    for (const std::string& name : ContentType::IconNames(contentType))
    {
        wxImage image = ArtImage(wxString::FromUTF8(name), iSize);
        if (image.IsOk())
            return image;
    }
    return ArtImage(fallbackArt, iSize);
}

wxImage ThemeIconProvider::fileIcon(const wxString& path, int iSize)
{
    return IconOfType(ContentType::ForPath(path.utf8_string(), false), wxART_NORMAL_FILE, iSize);
}

wxImage ThemeIconProvider::genericFileIcon(int iSize) { return IconOfType(kUnknownType, wxART_NORMAL_FILE, iSize); }

wxImage ThemeIconProvider::folderIcon(int iSize) { return IconOfType("inode/directory", wxART_FOLDER, iSize); }

wxImage ThemeIconProvider::overlay(const std::string& name)
{
    const wxBitmap bitmap = ImageByName(name);
    // Converting an invalid bitmap trips an assertion in wx, so a missing picture becomes an empty
    // image here.
    return bitmap.IsOk() ? bitmap.ConvertToImage() : wxImage();
}
