/*
 * Orders two names by walking their folded forms side by side, one byte or one whole run of digits
 * at a time. Compare folds both names first and lets their original bytes settle a tie.
 */
#include "NaturalOrder.h"

#include "CaseFold.h"

namespace
{
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The run of digits from i on, without its leading zeros; i moves past it.
std::pair<size_t, size_t> DigitRun(const std::string& s, size_t& i)
{
    // The last zero stays, so "000" gives the run "0" of length 1 and not an empty one.
    while (i < s.size() && s[i] == '0' && i + 1 < s.size() && IsDigit(s[i + 1]))
        ++i;
    const size_t uStart = i;
    while (i < s.size() && IsDigit(s[i]))
        ++i;
    return {uStart, i - uStart};
}
} // namespace

std::string NaturalOrder::Fold(const std::string& sName)
{
    return CaseFold::Fold(sName.c_str());
}

int NaturalOrder::CompareFolded(const std::string& a, const std::string& b)
{
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size())
    {
        if (IsDigit(a[i]) && IsDigit(b[j]))
        {
            const auto [uA, uLengthA] = DigitRun(a, i);
            const auto [uB, uLengthB] = DigitRun(b, j);
            // Without leading zeros the longer run is the larger number.
            if (uLengthA != uLengthB)
                return uLengthA < uLengthB ? -1 : 1;
            // At equal length, byte order is number order, so no run is converted and a long one
            // cannot overflow.
            const int iDigits = a.compare(uA, uLengthA, b, uB, uLengthB);
            if (iDigits != 0)
                return iDigits < 0 ? -1 : 1;
            continue;
        }
        const unsigned char cA = static_cast<unsigned char>(a[i]);
        const unsigned char cB = static_cast<unsigned char>(b[j]);
        if (cA != cB)
            return cA < cB ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

int NaturalOrder::Compare(const std::string& a, const std::string& b)
{
    const int iOrder = CompareFolded(Fold(a), Fold(b));
    if (iOrder != 0)
        return iOrder;
    // "a007" and "a7" tie when folded; here '0' sorts before '7', so "a007" comes first.
    return a < b ? -1 : a == b ? 0 : 1;
}
