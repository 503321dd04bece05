/*
 * Prepares UTF-8 text for display. CoreText walks the bytes: SequenceLength judges the lead byte,
 * DecodeAt checks and decodes the whole sequence. ShownName shortens long names while still in
 * UTF-8, and TranslatedText starts from the English words and lets HelperBinder replace them when
 * it has an instance.
 */
#include "CoreText.h"

#include "HelperBinder.h"

namespace
{
constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts, 0 when it cannot start one.
int SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    // C0 and C1 could only start overlong forms of ASCII; refusing them here is why DecodeAt tests
    // only longer sequences for overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Decodes the sequence at i; false when it is not a whole, shortest-form
// code point.
bool DecodeAt(const std::string& s, size_t i, int iLength, char32_t& out)
{
    const auto lead = static_cast<unsigned char>(s[i]);
    if (iLength == 0 || i + static_cast<size_t>(iLength) > s.size())
        return false;
    if (iLength == 1)
    {
        out = lead;
        return true;
    }
    // The mask keeps the lead byte's payload bits: for E2 82 AC it leaves 2, and the two following
    // bytes make that 82, then 20AC.
    char32_t c = lead & (0xFF >> (iLength + 1));
    for (int k = 1; k < iLength; ++k)
    {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80)
            return false;
        c = (c << 6) | (b & 0x3F);
    }
    const bool bOverlong = (iLength == 3 && c < 0x800) || (iLength == 4 && c < 0x10000);
    const bool bSurrogate = c >= 0xD800 && c <= 0xDFFF;
    if (bOverlong || bSurrogate || c > 0x10FFFF)
        return false;
    out = c;
    return true;
}
}

wxString CoreText(const std::string& utf8)
{
    wxString text;
    text.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size())
    {
        const int iLength = SequenceLength(static_cast<unsigned char>(utf8[i]));
        char32_t c = kReplacement;
        const bool bValid = DecodeAt(utf8, i, iLength, c);
        text += wxUniChar(static_cast<wxUint32>(bValid ? c : kReplacement));
        // A bad sequence moves on by one byte only, so a valid character right behind a stray lead
        // byte is still read.
        i += bValid ? static_cast<size_t>(iLength) : 1;
    }
    return text;
}

std::string ShownName(const std::string& utf8)
{
    constexpr size_t kMaxShownBytes = 4096;
    if (utf8.size() <= kMaxShownBytes)
        return utf8;
    size_t iCut = kMaxShownBytes;
    // Backs off continuation bytes until the cut falls on a character's first byte, so no
    // character is split.
    while (iCut > 0 && (static_cast<unsigned char>(utf8[iCut]) & 0xC0) == 0x80)
        --iCut;
    return utf8.substr(0, iCut) + "\xE2\x80\xA6";
}

std::string TranslatedText(int iTextId, const char* pEnglish)
{
    std::string text = pEnglish;
    if (HelperBinder::HasInstance())
        HelperBinder::GetThis()->TranslateText(iTextId, text);
    return text;
}
