/*
 * Loads a bitmap from the images folder under the program's resources, reporting a failure on
 * stderr and returning an empty bitmap.
 */
#include "ImageByName.h"

#include "Paths/Paths.h"

#include <wx/image.h>
#include <wx/log.h>

#include <cstdio>

namespace
{

// Only a dot after the last slash counts: "a.b/icon" has no extension and becomes "a.b/icon.png".
bool HasExtension(const std::string& name)
{
    const std::string::size_type slash = name.rfind('/');
    const std::string::size_type dot = name.rfind('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

} // namespace

wxBitmap ImageByName(const std::string& name)
{
    std::string folder;
    std::string file = HasExtension(name) ? name : name + ".png";
    if (!Paths::GetResourcesFolder(folder))
    {
        fprintf(stderr, "loomwright: no resources folder for image \"%s\"\n", file.c_str());
        return wxBitmap();
    }
    // Looked up first so that repeated calls register the handler once; wxImage owns it from then
    // on.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    const std::string path = folder + "images/" + file;
    wxImage image;
    {
        // Silences wx's own log for the load alone.
        wxLogNull quiet;
        image.LoadFile(wxString::FromUTF8(path));
    }
    if (!image.IsOk())
    {
        fprintf(stderr, "loomwright: cannot load image %s\n", path.c_str());
        return wxBitmap();
    }
    return wxBitmap(image);
}
