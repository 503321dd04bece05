#include "TruncateMiddle.h"

#include <vector>

// Each pass takes four characters around the middle, two on each side;
// below four there is nothing left to take from both sides. A pass only
// shortens the text, so its width never grows: the number of passes is
// searched for instead of measuring after every pass, which matters for
// long lists of long paths.
wxString stringByTruncatingMiddleToWidth(const wxString& text, int iWidth, const TextMeasure& measure)
{
    const wxString ellipsis = "...";
    const int iAvailable = iWidth - measure(ellipsis);
    if (text.length() < 4 || measure(text) < iAvailable)
        return text;
    std::vector<wxString> vPasses{text};
    while (vPasses.back().length() >= 4)
    {
        wxString copy = vPasses.back();
        const size_t m = copy.length() / 2;
        copy.erase(m, 2);
        copy.erase(m - 2, 2);
        vPasses.push_back(copy);
    }
    // The first pass that fits; the last one when none does.
    size_t lo = 1;
    size_t hi = vPasses.size() - 1;
    while (lo < hi)
    {
        const size_t mid = lo + (hi - lo) / 2;
        if (measure(vPasses[mid]) < iAvailable)
            hi = mid;
        else
            lo = mid + 1;
    }
    const wxString& copy = vPasses[lo];
    const size_t h = copy.length() / 2;
    return copy.Left(h) + ellipsis + copy.Mid(h);
}
