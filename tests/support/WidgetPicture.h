#pragma once

#include <wx/image.h>
#include <wx/window.h>

#include <gtk/gtk.h>

#include <cstdint>

// The window as it draws itself now, its children included, over a ground
// of magenta where it draws nothing; coordinates are the window's own. A
// grab of the screen would show what the server holds, which on a display
// without a compositor may be nothing yet.
inline wxImage WidgetPicture(GtkWidget* pWidget)
{
    const int iWidth = gtk_widget_get_allocated_width(pWidget);
    const int iHeight = gtk_widget_get_allocated_height(pWidget);
    if (iWidth <= 1 || iHeight <= 1)
        return wxImage();
    cairo_surface_t* pSurface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, iWidth, iHeight);
    cairo_t* pCairo = cairo_create(pSurface);
    cairo_set_source_rgb(pCairo, 1, 0, 1);
    cairo_paint(pCairo);
    gtk_widget_draw(pWidget, pCairo);
    cairo_destroy(pCairo);
    cairo_surface_flush(pSurface);
    wxImage image(iWidth, iHeight);
    const unsigned char* pData = cairo_image_surface_get_data(pSurface);
    const int iStride = cairo_image_surface_get_stride(pSurface);
    for (int iY = 0; iY < iHeight; ++iY)
        for (int iX = 0; iX < iWidth; ++iX)
        {
            const uint32_t pixel = *reinterpret_cast<const uint32_t*>(pData + iY * iStride + 4 * iX);
            image.SetRGB(iX, iY, (pixel >> 16) & 255, (pixel >> 8) & 255, pixel & 255);
        }
    cairo_surface_destroy(pSurface);
    return image;
}

inline wxImage WidgetPicture(wxWindow* pWindow)
{
    return WidgetPicture(pWindow->GetHandle());
}
