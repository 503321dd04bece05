/*
 * Turns the highlight lines of a Vim colour scheme into a foreground and a background string for
 * each group key. Init fills the palette and the name table and has to run first; Parse then
 * empties the results, reads the file and works through it line by line. A line with " link "
 * copies one group's colours to another, while other lines pass through name replacement, space
 * removal and ReadSide, which picks one colour per side. Both paths write the same results and GUI
 * flags, so the order of the lines matters.
 */
#include "Vim2Sci.h"

#include "TextFile/TextFile.h"

#include <cctype>
#include <cstdio>

namespace
{
struct SGroupText
{
    const char* m_pText;
    int m_iKey;
};

// First match wins, so the longer names that must not count as their
// shorter neighbours stand first and lead nowhere (key 0).
const SGroupText kGroups[] = {
    {"Normal", 1},        {"SpecialComment", 0}, {"Comment", 2},    {"Type", 6},   {"NonText", 7},     {"Constant", 8},
    {"String", 14},       {"Identifier", 9},     {"ErrorMsg", 0},   {"Error", 10}, {"SpecialKey", 12}, {"SpecialChar", 0},
    {"Special", 11},      {"LineNr", 3},         {"FoldColumn", 5}, {"Cursor", 4}, {"Function", 15},   {"Statement", 13},
    {"StorageClass", 16}, {"PreProc", 17},       {"Number", 18},
};

// The highest key in kGroups, not its length: three of the 21 rows have key 0.
// ResetInternalStructure makes an entry for each key up to this number, so a new key needs a
// higher count.
const int kGroupCount = 18;

// The cap of six matters because the spaces are gone by then: in guifg=#ff0000ctermbg=0 the c
// after the colour is a hex digit too.
std::string HexDigitsAt(const std::string& sLine, size_t nPos)
{
    size_t nEnd = nPos;
    while (nEnd < sLine.size() && nEnd - nPos < 6 && std::isxdigit(static_cast<unsigned char>(sLine[nEnd])))
        ++nEnd;
    return sLine.substr(nPos, nEnd - nPos);
}

// Stopping at six digits keeps the number at 999999 or less, so the std::stoi in PaletteColor
// cannot overflow.
std::string DecimalDigitsAt(const std::string& sLine, size_t nPos)
{
    size_t nEnd = nPos;
    while (nEnd < sLine.size() && nEnd - nPos < 6 && std::isdigit(static_cast<unsigned char>(sLine[nEnd])))
        ++nEnd;
    return sLine.substr(nPos, nEnd - nPos);
}

std::vector<std::string> EmptyPair()
{
    return std::vector<std::string>(2);
}
} // namespace

Vim2Sci::Vim2Sci() = default;

Vim2Sci::~Vim2Sci() = default;

bool Vim2Sci::Init()
{
    static const char* const kLevels[] = {"00", "5f", "87", "af", "d7", "ff"};
    for (int n = 16; n <= 231; ++n)
    {
        // The colours 16 to 231 are a 6x6x6 cube with red changing slowest. Number 208 gives i =
        // 192, so the levels are 192 / 36 = 5, 32 % 6 = 2 and 192 % 6 = 0, which makes ff8700.
        const int i = n - 16;
        m_mPalette[n] = std::string(kLevels[i / 36]) + kLevels[(i / 6) % 6] + kLevels[i % 6];
    }
    for (int n = 232; n <= 255; ++n)
    {
        char buffer[8];
        // The greys run from 8 (080808) at 232 to 238 (eeeeee) at 255, so two hex digits per
        // channel are enough.
        const int level = 8 + 10 * (n - 232);
        std::snprintf(buffer, sizeof(buffer), "%02x%02x%02x", level, level, level);
        m_mPalette[n] = buffer;
    }
    m_vColorNames.assign(g_aVimColorNames.begin(), g_aVimColorNames.end());
    for (auto& names : m_aNamesByFirst)
        names.clear();
    for (size_t i = 0; i < m_vColorNames.size(); ++i)
        m_aNamesByFirst[static_cast<unsigned char>(m_vColorNames[i].m_sName[0])].push_back(i);
    m_bInitialised = true;
    ResetInternalStructure();
    return true;
}

bool Vim2Sci::Parse(const std::string& sPath)
{
    if (!m_bInitialised)
        return false;
    // Emptied before the read, so a failed read cannot leave the colours of the previous file
    // behind.
    ResetInternalStructure();
    std::string sBytes;
    std::string sError;
    if (!TextFile::ReadBytesAtMost(sPath, kMaxFileSize, sBytes, sError))
        return false;
    ParseBuffer(sBytes);
    return true;
}

void Vim2Sci::ParseBuffer(const std::string& sBuffer)
{
    size_t nStart = 0;
    while (nStart < sBuffer.size())
    {
        size_t nEnd = sBuffer.find('\n', nStart);
        if (nEnd == std::string::npos)
            nEnd = sBuffer.size();
        // No highlight command is this long; the limit keeps the name
        // replacement of a line cheap.
        if (nEnd - nStart <= kMaxLineSize)
            ParseLine(sBuffer.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
}

void Vim2Sci::ParseLine(const std::string& sLine)
{
    if (sLine.empty() || sLine[0] == '"')
        return;
    static const std::string kLink = " link ";
    const size_t nLink = sLine.find(kLink);
    if (nLink == std::string::npos)
    {
        ParseForColorDefinition(sLine);
        return;
    }
    std::string sRest = sLine.substr(nLink + kLink.size());
    ParseLinkDirective(sRest);
}

void Vim2Sci::GetColorScheme(std::map<int, std::vector<std::string>>& mDestination) const
{
    mDestination = m_mResult;
}

void Vim2Sci::ResetInternalStructure()
{
    m_mResult.clear();
    m_mFromGui.clear();
    for (int key = 1; key <= kGroupCount; ++key)
    {
        m_mResult[key] = EmptyPair();
        m_mFromGui[key] = {false, false};
    }
}

int Vim2Sci::CheckColorDefinitionInLine(const std::string& sText)
{
    for (const SGroupText& group : kGroups)
        if (sText.find(group.m_pText) != std::string::npos)
            return group.m_iKey;
    return 0;
}

void Vim2Sci::ParseLinkDirective(std::string& sRest)
{
    const size_t nSeparator = sRest.find_first_of(" \t");
    const std::string sSource = sRest.substr(0, nSeparator);
    // Without a separator the target is empty; npos + 1 would wrap to 0 and take the source name
    // as the target.
    const std::string sTarget = nSeparator == std::string::npos ? std::string() : sRest.substr(nSeparator + 1);
    const int iTarget = CheckColorDefinitionInLine(sTarget);
    const int iSource = CheckColorDefinitionInLine(sSource);
    m_mResult.emplace(iTarget, EmptyPair());
    m_mFromGui.emplace(iTarget, std::array<bool, 2>{false, false});
    // The source gets the target's colours as they stand at this line. The GUI flags go with them,
    // so a later terminal colour for the source cannot replace a copied GUI colour.
    m_mResult[iSource] = m_mResult[iTarget];
    m_mFromGui[iSource] = m_mFromGui[iTarget];
}

void Vim2Sci::ParseForColorDefinition(const std::string& sLine)
{
    // Group names are matched with their capitals, so this comes before PreParseColorNames, which
    // can lower the whole line.
    const int iKey = CheckColorDefinitionInLine(sLine);
    if (iKey == 0)
        return;
    std::string sColors = sLine;
    PreParseColorNames(sColors);
    RemoveEmptySpaces(sColors);
    std::vector<std::string>& vEntry = m_mResult[iKey];
    vEntry.resize(2);
    std::array<bool, 2>& aFromGui = m_mFromGui[iKey];
    static const char* const kSides[] = {"fg", "bg"};
    for (size_t i = 0; i < 2; ++i)
    {
        // Vim's :highlight changes only what it names, and the GUI colours
        // stay what the GUI shows whatever terminal fallbacks follow.
        const SSide side = ReadSide(sColors, kSides[i]);
        if (side.m_eSource == EVS_None || (side.m_eSource == EVS_Terminal && aFromGui[i]))
            continue;
        vEntry[i] = side.m_sColor;
        aFromGui[i] = side.m_eSource == EVS_Gui;
    }
}

const std::vector<size_t>& Vim2Sci::NamesStartingWith(char c) const
{
    return m_aNamesByFirst[static_cast<unsigned char>(c)];
}

// Each replacement rewrites only the name after one "=" and puts a "#" there,
// which no name starts with; so replacing at every "=" the earliest name of the
// table that fits gives what rescanning the table after each replacement gives.
void Vim2Sci::PreParseColorNames(std::string& sLine) const
{
    const std::string sLowered = UpToLow(sLine);
    std::string sOut;
    sOut.reserve(sLowered.size());
    bool bReplaced = false;
    for (size_t i = 0; i < sLowered.size(); ++i)
    {
        sOut += sLowered[i];
        if (sLowered[i] != '=' || i + 1 == sLowered.size())
            continue;
        for (size_t index : NamesStartingWith(sLowered[i + 1]))
        {
            const ColorValue& name = m_vColorNames[index];
            if (sLowered.compare(i + 1, name.m_sName.size(), name.m_sName) != 0)
                continue;
            sOut += name.m_sValue;
            // Moves to the name's last character, and the loop's own step goes past it: in
            // guifg=red the = is at 5, i becomes 8 and scanning resumes at 9.
            i += name.m_sName.size();
            bReplaced = true;
            break;
        }
    }
    // A line without a colour name keeps its capitals; otherwise the lowered copy takes its place.
    if (bReplaced)
        sLine.swap(sOut);
}

std::string Vim2Sci::UpToLow(const std::string& sText)
{
    std::string sLow = sText;
    for (char& c : sLow)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return sLow;
}

void Vim2Sci::RemoveEmptySpaces(std::string& sLine)
{
    std::string sOut;
    sOut.reserve(sLine.size());
    for (char c : sLine)
        if (c != ' ')
            sOut += c;
    sLine.swap(sOut);
}

void Vim2Sci::ParseForColors(const std::string& sLine, std::vector<std::string>& vDestination) const
{
    vDestination.clear();
    vDestination.push_back(ReadSide(sLine, "fg").m_sColor);
    vDestination.push_back(ReadSide(sLine, "bg").m_sColor);
}

// The first attribute found decides: a GUI hex colour, then a terminal one with #, the form a
// replaced colour name has, then a palette number. The # form is tried before the plain one, since
// ctermfg= also matches the start of ctermfg=# and would find no decimal digits there.
Vim2Sci::SSide Vim2Sci::ReadSide(const std::string& sLine, const char* pSide) const
{
    SSide side;
    const std::string sGuiHex = std::string("gui") + pSide + "=#";
    const std::string sTermHex = std::string("cterm") + pSide + "=#";
    const std::string sTerm = std::string("cterm") + pSide + "=";
    size_t nPos;
    if ((nPos = sLine.find(sGuiHex)) != std::string::npos)
    {
        side.m_sColor = HexDigitsAt(sLine, nPos + sGuiHex.size());
        side.m_eSource = EVS_Gui;
    }
    else if ((nPos = sLine.find(sTermHex)) != std::string::npos)
    {
        side.m_sColor = HexDigitsAt(sLine, nPos + sTermHex.size());
        side.m_eSource = EVS_Terminal;
    }
    else if ((nPos = sLine.find(sTerm)) != std::string::npos)
    {
        // NONE, bg, fg and unknown names carry no digits: no colour at all.
        side.m_sColor = PaletteColor(DecimalDigitsAt(sLine, nPos + sTerm.size()));
        side.m_eSource = EVS_Terminal;
    }
    SwapPositions(side.m_sColor);
    // Without a colour the side counts as not given, so ParseForColorDefinition keeps what the
    // group already has.
    if (side.m_sColor.empty())
        side.m_eSource = EVS_None;
    return side;
}

std::string Vim2Sci::PaletteColor(const std::string& sDigits) const
{
    if (sDigits.empty())
        return std::string();
    const auto found = m_mPalette.find(std::stoi(sDigits));
    // Numbers outside the palette read as its entry 16, black.
    return found != m_mPalette.end() ? found->second : std::string("000000");
}

// Turns RRGGBB into BBGGRR, so ff8700 becomes 0087ff; shorter runs of digits stay as they are.
void Vim2Sci::SwapPositions(std::string& sText)
{
    if (sText.size() != 6)
        return;
    sText = sText.substr(4, 2) + sText.substr(2, 2) + sText.substr(0, 2);
}
