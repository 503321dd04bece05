#pragma once

#include <string>

// One style type of the colour scheme, a row of TEditorTypes. Colours are
// 0x00BBGGRR; the top byte is kept as stored.
class EditorTypeInfo
{
public:
    int TypeIndex = -1;
    std::string TypeName;
    int Foreground = 0;
    int Background = 0;
    std::string Fontname;
    int Fontsize = 10;
    // 0x01 bold, 0x02 italic, 0x04 underlined.
    int FontStyle = 0;
    int LetterCase = 0;
    int IDLang = -1;
};
