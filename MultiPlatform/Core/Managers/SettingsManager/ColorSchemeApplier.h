#pragma once

#include "IColorTable.h"
#include "STMColor.h"

#include <map>
#include <string>
#include <vector>

// Writes a parsed Vim scheme or TextMate theme into fixed rows of the first
// ten languages of the colour table, then selects the language that was
// selected before. Cells the table does not have are skipped.
class ColorSchemeApplier
{
public:
    // Sources of the Vim mapping beyond the group keys 1 to 18.
    static constexpr int kStringOrConstant = 100;
    static constexpr int kYellow = 101;

    struct SVimAssignment
    {
        int m_iLang;
        int m_iSource;
        std::vector<int> m_vRows;
    };
    struct STMAssignment
    {
        int m_iLang;
        const char* m_pStyle;
        std::vector<int> m_vRows;
    };

    static void ApplyVimScheme(const std::map<int, std::vector<std::string>>& mScheme, IColorTable& table);
    static void ApplyTMScheme(const std::map<std::string, STMColor>& mScheme, IColorTable& table);

    static const std::vector<SVimAssignment>& VimMapping();
    static const std::vector<STMAssignment>& TMMapping();

    static constexpr int kColumnForeground = 1;
    static constexpr int kColumnBackground = 2;
    static constexpr int kLanguages = 10;
};
