/*
 * Looks up a GIcon string in GTK's default icon theme and copies the resulting pixbuf into a
 * wxBitmap. An invalid bitmap comes back when the string, the lookup, the load or the pixel format
 * fails, and the GLib objects obtained on the way are released before returning.
 */
#include "BrowserIcon.h"

#include <wx/image.h>

#include <gtk/gtk.h>

namespace
{
wxBitmap BitmapOf(GdkPixbuf* pPixbuf)
{
    const int iWidth = gdk_pixbuf_get_width(pPixbuf);
    const int iHeight = gdk_pixbuf_get_height(pPixbuf);
    const int iChannels = gdk_pixbuf_get_n_channels(pPixbuf);
    const bool bAlpha = gdk_pixbuf_get_has_alpha(pPixbuf) != FALSE;
    // The loop below reads three bytes per pixel, or four with alpha, so other layouts are refused
    // here.
    if (gdk_pixbuf_get_colorspace(pPixbuf) != GDK_COLORSPACE_RGB || gdk_pixbuf_get_bits_per_sample(pPixbuf) != 8 ||
        iChannels < (bAlpha ? 4 : 3))
        return wxBitmap();
    // Rows may be padded: 15 pixels of 3 channels take 45 bytes, but the next row may start at 48.
    // Row offsets therefore use the stride, not the width.
    const int iStride = gdk_pixbuf_get_rowstride(pPixbuf);
    const guchar* pPixels = gdk_pixbuf_read_pixels(pPixbuf);
    wxImage image(iWidth, iHeight, false);
    // wxImage keeps alpha in a separate buffer, which must exist before SetAlpha is called.
    if (bAlpha)
        image.InitAlpha();
    for (int y = 0; y < iHeight; ++y)
    {
        const guchar* pRow = pPixels + static_cast<size_t>(y) * static_cast<size_t>(iStride);
        for (int x = 0; x < iWidth; ++x)
        {
            const guchar* pPixel = pRow + static_cast<size_t>(x) * static_cast<size_t>(iChannels);
            image.SetRGB(x, y, pPixel[0], pPixel[1], pPixel[2]);
            if (bAlpha)
                image.SetAlpha(x, y, pPixel[3]);
        }
    }
    return wxBitmap(image);
}
} // namespace

wxBitmap BrowserIcon(const std::string& sIcon, int iPixels)
{
    if (sIcon.empty() || iPixels <= 0)
        return wxBitmap();
    GIcon* pIcon = g_icon_new_for_string(sIcon.c_str(), nullptr);
    if (pIcon == nullptr)
        return wxBitmap();
    wxBitmap bitmap;
    // The forced size makes GTK scale the icon when the theme has no exact match. The default
    // theme is borrowed and is not released here.
    GtkIconInfo* pInfo = gtk_icon_theme_lookup_by_gicon(gtk_icon_theme_get_default(), pIcon, iPixels,
                                                        GTK_ICON_LOOKUP_FORCE_SIZE);
    if (pInfo != nullptr)
    {
        GdkPixbuf* pPixbuf = gtk_icon_info_load_icon(pInfo, nullptr);
        if (pPixbuf != nullptr)
        {
            bitmap = BitmapOf(pPixbuf);
            // The pixels have been copied by now, so the bitmap does not depend on the pixbuf.
            g_object_unref(pPixbuf);
        }
        g_object_unref(pInfo);
    }
    g_object_unref(pIcon);
    return bitmap;
}
