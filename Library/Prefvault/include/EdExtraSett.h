#pragma once

#include <string>

// One named colour setting of a language for a part of the editor that is
// not a text style, a row of TEditorExtraSetts.
class EdExtraSett
{
public:
    int IDLang = -1;
    std::string SettName;
    std::string DisplayName;
    int Foreground = 0;
    int Background = 0;
    std::string Fontname;
    int Fontsize = 10;
    int Fontstyle = 0;
};
