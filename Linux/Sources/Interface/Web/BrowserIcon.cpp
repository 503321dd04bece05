#include "BrowserIcon.h"

wxBitmap BrowserIcon(const std::string&, int)
{
    return wxBitmap();
}
