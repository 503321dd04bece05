/*
 * Asks fontconfig whether a family is installed and which face is drawn in its place when it is
 * not. DrawnFamily and DrawnFace return the request unchanged for an installed family. Otherwise
 * DrawnFace reads the style from the face's name through StyleOfName and has MatchedFace look for
 * a face of kMonospace in that style.
 */
#include "FontFaces.h"

#include <fontconfig/fontconfig.h>

namespace
{

// One configuration of our own, freed at exit: the library's implicit default
// one is never freed, which a leak checker reports.
FcConfig* Config()
{
    struct SOwned
    {
        FcConfig* pConfig = FcInitLoadConfigAndFonts();
        ~SOwned()
        {
            if (pConfig != nullptr)
                FcConfigDestroy(pConfig);
        }
    };
    // Loaded on the first call and shared by later ones, so the callers must not destroy it.
    static SOwned owned;
    return owned.pConfig;
}

} // namespace

bool FontFaces::IsInstalled(const std::string& sFamily)
{
    if (sFamily.empty() || Config() == nullptr)
        return false;
    FcPattern* pPattern = FcPatternCreate();
    FcObjectSet* pObjects = FcObjectSetBuild(FC_FAMILY, nullptr);
    if (pPattern == nullptr || pObjects == nullptr)
    {
        if (pPattern != nullptr)
            FcPatternDestroy(pPattern);
        if (pObjects != nullptr)
            FcObjectSetDestroy(pObjects);
        return false;
    }
    FcPatternAddString(pPattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(sFamily.c_str()));
    // Lists only fonts that really have this family. FcFontMatch would not do here, since it
    // offers the nearest font for a family that is missing.
    FcFontSet* pFonts = FcFontList(Config(), pPattern, pObjects);
    const bool bFound = pFonts != nullptr && pFonts->nfont > 0;
    if (pFonts != nullptr)
        FcFontSetDestroy(pFonts);
    FcObjectSetDestroy(pObjects);
    FcPatternDestroy(pPattern);
    return bFound;
}

std::string FontFaces::DrawnFamily(const std::string& sFamily)
{
    return IsInstalled(sFamily) ? sFamily : kMonospace;
}

void FontFaces::StyleOfName(const std::string& sFullName, bool& bBold, bool& bItalic)
{
    const auto holds = [&sFullName](const char* pWord) { return sFullName.find(pWord) != std::string::npos; };
    bBold = false;
    bItalic = false;
    // The style is read only from names with a "-": "Mono-BoldOblique" sets both flags, "Arial
    // Black" neither.
    if (!holds("-"))
        return;
    bBold = holds("Bold") || holds("Black");
    bItalic = holds("Italic") || holds("Oblique") || holds("Inclined");
}

std::string FontFaces::DrawnFace(const std::string& sFamily, const std::string& sFullName)
{
    if (IsInstalled(sFamily))
        return sFullName;
    bool bBold = false;
    bool bItalic = false;
    StyleOfName(sFullName, bBold, bItalic);
    std::string sMatchedFamily;
    const std::string sFace = MatchedFace(kMonospace, bBold, bItalic, sMatchedFamily);
    // When no face is found, the family name itself serves as the face.
    return sFace.empty() ? kMonospace : sFace;
}

std::string FontFaces::MatchedFace(const std::string& sFamily, bool bBold, bool bItalic, std::string& sMatchedFamily)
{
    // Cleared first, so that it is empty whenever the returned face is.
    sMatchedFamily.clear();
    FcPattern* pPattern = FcPatternCreate();
    if (pPattern == nullptr)
        return std::string();
    FcPatternAddString(pPattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(sFamily.c_str()));
    FcPatternAddInteger(pPattern, FC_WEIGHT, bBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pPattern, FC_SLANT, bItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Both substitutions must be made before FcFontMatch: the first applies the configuration's
    // rules, the second fills in what the pattern still lacks.
    FcConfigSubstitute(Config(), pPattern, FcMatchPattern);
    FcDefaultSubstitute(pPattern);
    FcResult result = FcResultNoMatch;
    // The match may belong to another family than the one asked for, which is why the caller is
    // told the family found.
    FcPattern* pMatch = FcFontMatch(Config(), pPattern, &result);
    FcChar8* pFamily = nullptr;
    FcChar8* pPostScript = nullptr;
    std::string sFace;
    if (pMatch != nullptr && FcPatternGetString(pMatch, FC_FAMILY, 0, &pFamily) == FcResultMatch &&
        FcPatternGetString(pMatch, FC_POSTSCRIPT_NAME, 0, &pPostScript) == FcResultMatch)
    {
        // Both strings point into pMatch, so they are copied before it is destroyed.
        sMatchedFamily = reinterpret_cast<const char*>(pFamily);
        sFace = reinterpret_cast<const char*>(pPostScript);
    }
    if (pMatch != nullptr)
        FcPatternDestroy(pMatch);
    FcPatternDestroy(pPattern);
    return sFace;
}
