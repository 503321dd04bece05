#pragma once

#include <string>

// What fontconfig draws for a font family.
class FontFaces
{
public:
    // The family fontconfig gives in place of one that is not installed: the
    // desktop's monospace font.
    static constexpr const char* kMonospace = "Monospace";

    // True when a face of the family is installed. An alias such as
    // "Monospace" names no installed family.
    static bool IsInstalled(const std::string& sFamily);

    // The family an editor draws for a stored one: itself when installed,
    // else the desktop's monospace font, never a proportional fallback.
    static std::string DrawnFamily(const std::string& sFamily);

    // The weight and slant a full name such as "Face-BoldItalic" names; style
    // words count only after a "-".
    static void StyleOfName(const std::string& sFullName, bool& bBold, bool& bItalic);

    // The full name of the face an editor draws for a stored family and full
    // name: the full name when the family is installed, else the face of the
    // desktop's monospace font in the same weight and slant.
    static std::string DrawnFace(const std::string& sFamily, const std::string& sFullName);

    // The PostScript name of the face fontconfig draws for the family in that
    // weight and slant, and in sMatchedFamily the family it belongs to; empty
    // when fontconfig finds nothing.
    static std::string MatchedFace(const std::string& sFamily, bool bBold, bool bItalic, std::string& sMatchedFamily);
};
