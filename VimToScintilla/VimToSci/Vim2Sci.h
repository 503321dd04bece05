#pragma once

#include "ColorValue.h"

#include <array>
#include <map>
#include <string>
#include <vector>

// The colour names Init puts into its table, in table order.
extern const std::array<ColorValue, 402> g_aVimColorNames;

// Reads a Vim colour scheme line by line, without evaluating Vim script, into
// a foreground and a background for each of 18 highlight groups (keys 1 to
// 18). Colours are six hex digits ordered BBGGRR, or a shorter run of hex
// digits handed on as the file wrote it; an empty string means the scheme
// gives none.
class Vim2Sci
{
public:
    Vim2Sci();
    ~Vim2Sci();

    bool Init();
    // False before Init, and when the file cannot be read or is too large;
    // the result then holds 18 empty pairs.
    bool Parse(const std::string& sPath);
    void GetColorScheme(std::map<int, std::vector<std::string>>& mDestination) const;
    bool RegisterCallback() const { return m_bInitialised; }

    void ResetInternalStructure();
    static int CheckColorDefinitionInLine(const std::string& sText);
    void ParseLinkDirective(std::string& sRest);
    void ParseForColorDefinition(const std::string& sLine);
    void PreParseColorNames(std::string& sLine) const;
    static std::string UpToLow(const std::string& sText);
    static void RemoveEmptySpaces(std::string& sLine);
    void ParseForColors(const std::string& sLine, std::vector<std::string>& vDestination) const;
    static void SwapPositions(std::string& sText);

    static constexpr size_t kMaxFileSize = 16u << 20;
    static constexpr size_t kMaxLineSize = 4096;

private:
    enum EVS_Source
    {
        EVS_None,
        EVS_Terminal,
        EVS_Gui
    };
    struct SSide
    {
        std::string m_sColor;
        EVS_Source m_eSource = EVS_None;
    };

    void ParseBuffer(const std::string& sBuffer);
    void ParseLine(const std::string& sLine);
    SSide ReadSide(const std::string& sLine, const char* pSide) const;
    std::string PaletteColor(const std::string& sDigits) const;
    const std::vector<size_t>& NamesStartingWith(char c) const;

    bool m_bInitialised = false;
    std::map<int, std::string> m_mPalette;
    std::vector<ColorValue> m_vColorNames;
    std::map<int, std::vector<std::string>> m_mResult;
    // Which sides of each key came from a GUI attribute; terminal values
    // never replace those.
    std::map<int, std::array<bool, 2>> m_mFromGui;
    // Indexes into m_vColorNames by first letter, in table order.
    std::array<std::vector<size_t>, 256> m_aNamesByFirst;
};
