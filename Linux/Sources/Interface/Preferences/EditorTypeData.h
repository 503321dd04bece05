#pragma once

#include <string>

// One row of the colour table: a style type of a language, the header of its
// extra colours, or one extra colour. Colours are 0x00BBGGRR.
struct EditorTypeData
{
    int typeIndex = -1;
    std::string typeName;
    int foreground = 0;
    int background = 0;
    std::string fontname;
    int fontsize = 10;
    bool underlined = false;
    bool italic = false;
    bool bold = false;
    int lettercase = 0;
    int langId = -1;
    bool isFGDefault = false;
    bool isBGDefault = false;
    bool isExtra = false;
    bool isExtraHeader = false;
    bool hasFG = true;
    bool hasBG = true;
    std::string settName;

    int fontStyle() const { return (bold ? 1 : 0) | (italic ? 2 : 0) | (underlined ? 4 : 0); }
    void setFontStyle(int iStyle)
    {
        bold = (iStyle & 1) != 0;
        italic = (iStyle & 2) != 0;
        underlined = (iStyle & 4) != 0;
    }
};
