#include "TruncateMiddle.h"

wxString stringByTruncatingMiddleToWidth(const wxString& text, int iWidth, const TextMeasure& measure)
{
    const wxString ellipsis = "...";
    const int iAvailable = iWidth - measure(ellipsis);
    wxString copy = text;
    // Four characters go per pass, two on each side of the middle; below four
    // there is nothing left to take from both sides.
    while (copy.length() >= 4 && measure(copy) >= iAvailable)
    {
        const size_t m = copy.length() / 2;
        copy.erase(m, 2);
        copy.erase(m - 2, 2);
    }
    if (copy == text)
        return copy;
    const size_t h = copy.length() / 2;
    return copy.Left(h) + ellipsis + copy.Mid(h);
}
