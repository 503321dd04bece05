/*
 * Writes the colours of a Vim or TM scheme into a colour table that holds rows of foreground and
 * background per language. Two fixed mappings connect a language and a source, a group key or a
 * style name, with the rows it colours. ForEachLanguage selects one language after another in the
 * table, and the apply methods then write the mapping entries of that language. The two formats
 * treat gaps differently: a colour absent from a Vim scheme leaves the row as it is, while a style
 * absent from a TM scheme is still written.
 */
#include "ColorSchemeApplier.h"

#include <algorithm>
#include <cctype>

namespace
{
typedef ColorSchemeApplier::SVimAssignment SVim;
typedef ColorSchemeApplier::STMAssignment STM;

// The Vim reader's group keys.
enum EVG_Group
{
    // The values count up from 1 to 18 and are the keys looked up in the scheme map, so a group
    // inserted in the middle would shift all those after it. kStringOrConstant and kYellow share
    // m_iSource with these keys and must stay outside that range.
    kNormal = 1,
    kComment,
    kLineNr,
    kCursor,
    kFoldColumn,
    kType,
    kNonText,
    kConstant,
    kIdentifier,
    kError,
    kSpecial,
    kSpecialKey,
    kStatement,
    kString,
    kFunction,
    kStorageClass,
    kPreProc,
    kNumber
};

const int kSC = ColorSchemeApplier::kStringOrConstant;
// In BBGGRR order this is blue 00, green FF, red FF.
const int kYellowColor = 0x0000FFFF;

// Both ends are included: Rows(0, 34) gives 35 rows. A last row below the first gives none.
std::vector<int> Rows(int iFirst, int iLast)
{
    std::vector<int> rows;
    for (int row = iFirst; row <= iLast; ++row)
        rows.push_back(row);
    return rows;
}

// A colour string of the Vim reader, BBGGRR digits; anything else is no colour.
bool ReadVimColor(const std::string& sText, int& iColor)
{
    // At most eight hex digits fit in 32 bits, so std::stoul below cannot go out of range.
    if (sText.empty() || sText.size() > 8)
        return false;
    // Checking each character rejects signs, blanks and an "0x" prefix, which std::stoul would
    // accept, and words such as "NONE", on which it would throw. The cast matters because isxdigit
    // is undefined for negative char values.
    for (char c : sText)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    // "00FFFF" becomes 65535, the same value as kYellowColor. iColor is written only here, so a
    // rejected text leaves it unchanged.
    iColor = static_cast<int>(std::stoul(sText, nullptr, 16));
    return true;
}

// Returns null for an absent key and also for an entry with fewer than two strings, so callers may
// read [0], the foreground, and [1], the background, without a size check. The pointer refers into
// mScheme and is good only while the map stays unchanged.
const std::vector<std::string>* VimPair(const std::map<int, std::vector<std::string>>& mScheme, int iKey)
{
    const auto found = mScheme.find(iKey);
    return found != mScheme.end() && found->second.size() >= 2 ? &found->second : nullptr;
}

// Looks only at whether there is text, not whether ReadVimColor can read it. A null pair counts as
// having no colour.
bool HasColor(const std::vector<std::string>* pPair)
{
    return pPair && (!(*pPair)[0].empty() || !(*pPair)[1].empty());
}

// String's pair when String has any colour, else Constant's.
const std::vector<std::string>* VimSource(const std::map<int, std::vector<std::string>>& mScheme, int iSource)
{
    if (iSource != kSC)
        return VimPair(mScheme, iSource);
    // The choice is for the whole pair: a String with only a background still wins, and Constant's
    // foreground is not mixed in.
    const std::vector<std::string>* pString = VimPair(mScheme, kString);
    return HasColor(pString) ? pString : VimPair(mScheme, kConstant);
}

// Rows outside the selected language's table are skipped, so a mapping may name more rows than a
// table has: row 14 is ignored when the table has 12 rows. SetSchemeColor takes colour, column and
// row, the reverse of the order here.
void Write(IColorTable& table, int iRowCount, int iRow, int iColumn, int iColor)
{
    if (iRow >= 0 && iRow < iRowCount)
        table.SetSchemeColor(iColor, iColumn, iRow);
}

// Selects each language the table has, in order, and lets the caller write it.
template <typename TWriteLanguage> void ForEachLanguage(IColorTable& table, TWriteLanguage writeLanguage)
{
    // The selection is state of the table itself, so it is remembered here and put back after the
    // loop.
    const int iSelected = table.GetSelLangIndex();
    const int iLanguages = std::min(table.GetLanguageCount(), ColorSchemeApplier::kLanguages);
    for (int iLang = 0; iLang < iLanguages; ++iLang)
    {
        // Must come before GetRowCount, which is read anew for each language so that Write checks
        // against the right limit.
        table.SetSelLangIndex(iLang);
        writeLanguage(iLang, table.GetRowCount());
    }
    table.SetSelLangIndex(iSelected);
}
} // namespace

const std::vector<SVim>& ColorSchemeApplier::VimMapping()
{
    // Order matters within a language, since later entries overwrite earlier ones. kNormal comes
    // first as the base for its rows. In language 0, row 15 is written by kNormal, kConstant,
    // kString and finally kFunction. As each colour is written separately, a String with only a
    // foreground keeps Constant's background there, unlike kSC, which takes one pair or the other.
    // In language 5, rows 12 to 14 lie outside the kNormal range and depend on their own groups.
    static const std::vector<SVim> kMapping = {
        {0, kNormal, Rows(0, 34)},
        {0, kComment, {6, 13, 20, 27}},
        {0, kLineNr, {34}},
        {0, kCursor, {32}},
        {0, kFoldColumn, {33}},
        {0, kType, {2}},
        {0, kConstant, {4, 10, 15, 24}},
        {0, kIdentifier, {9, 16, 18, 23, 11, 19, 25}},
        {0, kError, {29}},
        {0, kSpecial, {8, 22}},
        {0, kStatement, {1}},
        {0, kString, {4, 10, 15, 24}},
        {0, kFunction, {15}},
        {1, kNormal, Rows(0, 18)},
        {1, kComment, {11}},
        {1, kConstant, {6}},
        {1, kIdentifier, {2, 3}},
        {1, kError, {12}},
        {1, kSpecial, {8}},
        {1, kStatement, {1}},
        {1, kStorageClass, {5}},
        {1, kPreProc, {4}},
        {1, kCursor, {15}},
        {1, kYellow, {16}},
        {2, kNormal, Rows(0, 12)},
        {2, kSpecial, {1}},
        {2, kIdentifier, {2, 4}},
        {2, kComment, {6}},
        {2, kLineNr, {12}},
        {2, kCursor, {10}},
        {2, kFoldColumn, {11}},
        {2, kError, {7}},
        {3, kNormal, Rows(0, 12)},
        {3, kSC, {3, 4}},
        {3, kIdentifier, {1, 2}},
        {3, kComment, {6}},
        {3, kError, {7}},
        {3, kLineNr, {12}},
        {3, kFoldColumn, {11}},
        {3, kCursor, {10}},
        {4, kNormal, Rows(0, 11)},
        {4, kSC, {1}},
        {4, kIdentifier, {2, 4, 5}},
        {4, kComment, {6}},
        {4, kLineNr, {11}},
        {4, kCursor, {9}},
        {4, kFoldColumn, {10}},
        {5, kNormal, Rows(0, 11)},
        {5, kSC, {1, 2}},
        {5, kNumber, {4}},
        {5, kIdentifier, {3, 5, 6}},
        {5, kFunction, {3}},
        {5, kComment, {8}},
        {5, kError, {9}},
        {5, kLineNr, {14}},
        {5, kCursor, {12}},
        {5, kFoldColumn, {13}},
        {6, kNormal, Rows(0, 11)},
        {6, kSC, {1, 2}},
        {6, kNumber, {4}},
        {6, kIdentifier, {3, 5, 6}},
        {6, kFunction, {3}},
        {6, kComment, {8}},
        {6, kError, {9}},
        {6, kLineNr, {14}},
        {6, kCursor, {12}},
        {6, kFoldColumn, {13}},
        {7, kNormal, Rows(0, 11)},
        {7, kSC, {3, 4, 6, 7, 13}},
        {7, kNumber, {2}},
        {7, kStatement, {5, 9, 14, 10}},
        {7, kIdentifier, {8}},
        {7, kComment, {1, 12}},
        {7, kLineNr, {19}},
        {7, kCursor, {17}},
        {7, kFoldColumn, {18}},
        {8, kNormal, Rows(0, 11)},
        {8, kSC, {6, 7}},
        {8, kNumber, {4}},
        {8, kStatement, {5, 10}},
        {8, kError, {12}},
        {8, kFunction, {11, 18}},
        {8, kComment, {1, 2, 3, 15, 17}},
        {8, kLineNr, {23}},
        {8, kFoldColumn, {22}},
        {8, kCursor, {21}},
        {9, kNormal, Rows(0, 5)},
        {9, kLineNr, {5}},
        {9, kFoldColumn, {4}},
        {9, kCursor, {3}},
    };
    return kMapping;
}

const std::vector<STM>& ColorSchemeApplier::TMMapping()
{
    // No row appears twice within a language, so the order of entries does not affect the result,
    // unlike in VimMapping. A row that no entry names, such as row 17 of language 0, keeps the
    // colours it had. Style names must match the scheme's keys exactly, including case.
    static const std::vector<STM> kMapping = {
        {0, "Normal", {0, 7, 14, 21, 30}},
        {0, "Comment", {6, 13, 20, 27}},
        {0, "Tag", {1}},
        {0, "Att", {2}},
        {0, "Num", {3}},
        {0, "String", {4, 10, 15, 24}},
        {0, "HTMLEntity", {5}},
        {0, "Functions", {8, 22}},
        {0, "Keywords", {9, 23}},
        {0, "PHPKeywords", {16}},
        {0, "Symbols", {11, 25}},
        {0, "PHPVariables", {18}},
        {0, "RegExp", {12, 26, 28}},
        {0, "Invalid", {29}},
        {0, "Bookmarks", {31}},
        {0, "Caret", {32}},
        {0, "Folding", {33}},
        {0, "LineNum", {34}},
        {1, "Normal", {0, 13}},
        {1, "Comment", {11}},
        {1, "Tag", {1}},
        {1, "String", {7}},
        {1, "Invalid", {12}},
        {1, "Bookmarks", {14}},
        {1, "Caret", {15}},
        {1, "Folding", {17}},
        {1, "LineNum", {18}},
        {1, "CSSClass", {2}},
        {1, "CSSID", {3}},
        {1, "CSSPseudoClass", {4}},
        {1, "CSSProperties", {5}},
        {1, "CSSValues", {6}},
        {1, "CSSAttribute", {9}},
        {2, "Normal", {0, 8}},
        {2, "Functions", {1}},
        {2, "String", {2, 3}},
        {2, "Symbols", {4}},
        {2, "Comment", {6}},
        {2, "RegExp", {5}},
        {2, "Invalid", {7}},
        {2, "Bookmarks", {9}},
        {2, "Caret", {10}},
        {2, "Folding", {11}},
        {2, "LineNum", {12}},
        {3, "Normal", {0, 8}},
        {3, "Tag", {1}},
        {3, "Att", {2}},
        {3, "Num", {3}},
        {3, "String", {4}},
        {3, "HTMLEntity", {5}},
        {3, "Comment", {6}},
        {3, "Invalid", {7}},
        {3, "Bookmarks", {9}},
        {3, "Caret", {10}},
        {3, "Folding", {11}},
        {3, "LineNum", {12}},
        {4, "Normal", {0, 7}},
        {4, "Comment", {6}},
        {4, "String", {1}},
        {4, "PHPKeywords", {2}},
        {4, "Num", {3}},
        {4, "Symbols", {5}},
        {4, "PHPVariables", {4}},
        {4, "Bookmarks", {8}},
        {4, "Caret", {9}},
        {4, "Folding", {10}},
        {4, "LineNum", {11}},
        {5, "Normal", {0, 10}},
        {5, "Comment", {8}},
        {5, "String", {1, 2}},
        {5, "RubyFunction", {3}},
        {5, "RubyNumbers", {4}},
        {5, "Symbols", {6}},
        {5, "RegExp", {7}},
        {5, "Invalid", {9}},
        {5, "Bookmarks", {11}},
        {5, "Caret", {12}},
        {5, "Folding", {13}},
        {5, "LineNum", {14}},
        {6, "Normal", {0, 10}},
        {6, "Comment", {8}},
        {6, "String", {1, 2}},
        {6, "PerlFunction", {3}},
        {6, "PerlNumbers", {4}},
        {6, "Symbols", {6}},
        {6, "RegExp", {7}},
        {6, "Invalid", {9}},
        {6, "Bookmarks", {11}},
        {6, "Caret", {12}},
        {6, "Folding", {13}},
        {6, "LineNum", {14}},
        {7, "Normal", {0, 15}},
        {7, "Comment", {1, 12}},
        {7, "Keywords", {5, 9, 14}},
        {7, "Symbols", {10}},
        {7, "Functions", {2}},
        {7, "String", {3, 4, 6, 7}},
        {7, "PythonStringEOL", {13}},
        {7, "Bookmarks", {16}},
        {7, "Caret", {17}},
        {7, "Folding", {18}},
        {7, "LineNum", {19}},
        {8, "Normal", {0, 19}},
        {8, "Comment", {1, 2, 3, 15, 17}},
        {8, "Num", {4, 8}},
        {8, "CKeyword", {5}},
        {8, "Symbols", {10}},
        {8, "CIdentifiers", {11}},
        {8, "String", {6, 7}},
        {8, "CPreProc", {9}},
        {8, "CVerbatim", {13}},
        {8, "CStandardValues", {16}},
        {8, "CGlobalClass", {18}},
        {8, "RegExp", {14}},
        {8, "Invalid", {12}},
        {8, "Bookmarks", {20}},
        {8, "Caret", {21}},
        {8, "Folding", {22}},
        {8, "LineNum", {23}},
        {9, "Normal", {0}},
        {9, "Bookmarks", {2}},
        {9, "Caret", {3}},
        {9, "Folding", {4}},
        {9, "LineNum", {5}},
    };
    return kMapping;
}

// Any key may be missing from mScheme. A group that is absent leaves its rows with what an earlier
// entry wrote, usually kNormal, or else with the table's previous colours.
void ColorSchemeApplier::ApplyVimScheme(const std::map<int, std::vector<std::string>>& mScheme, IColorTable& table)
{
    ForEachLanguage(table,
                    [&](int iLang, int iRowCount)
                    {
                        for (const SVim& assignment : VimMapping())
                        {
                            if (assignment.m_iLang != iLang)
                                continue;
                            // kYellow is no key of the scheme, so it is handled before the lookup.
                            // Only the background is set; the foreground stays as the language's
                            // kNormal entry left it.
                            if (assignment.m_iSource == kYellow)
                            {
                                for (int iRow : assignment.m_vRows)
                                    Write(table, iRowCount, iRow, kColumnBackground, kYellowColor);
                                continue;
                            }
                            const std::vector<std::string>* pPair = VimSource(mScheme, assignment.m_iSource);
                            if (!pPair)
                                continue;
                            int iColor = 0;
                            for (int iRow : assignment.m_vRows)
                            {
                                // The two halves are independent: the pair "FF0000" and "" sets a
                                // blue foreground and leaves the background alone.
                                if (ReadVimColor((*pPair)[0], iColor))
                                    Write(table, iRowCount, iRow, kColumnForeground, iColor);
                                if (ReadVimColor((*pPair)[1], iColor))
                                    Write(table, iRowCount, iRow, kColumnBackground, iColor);
                            }
                        }
                    });
}

// Replaces both colours of each mapped row, whatever the scheme contains, so applying one scheme
// after another leaves nothing of the first in those rows.
void ColorSchemeApplier::ApplyTMScheme(const std::map<std::string, STMColor>& mScheme, IColorTable& table)
{
    ForEachLanguage(table,
                    [&](int iLang, int iRowCount)
                    {
                        for (const STM& assignment : TMMapping())
                        {
                            if (assignment.m_iLang != iLang)
                                continue;
                            // A style the theme lacks writes black.
                            const auto found = mScheme.find(assignment.m_pStyle);
                            // The fallback is a default STMColor and not the scheme's "Normal"
                            // style.
                            const STMColor color = found != mScheme.end() ? found->second : STMColor();
                            for (int iRow : assignment.m_vRows)
                            {
                                Write(table, iRowCount, iRow, kColumnForeground, color.m_iForeground);
                                Write(table, iRowCount, iRow, kColumnBackground, color.m_iBackground);
                            }
                        }
                    });
}
