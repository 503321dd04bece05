#pragma once

#include <string>

// One editor language, a row of TEditorLangs.
class LanguageInfo
{
public:
    int IDLang = -1;
    std::string LangName;
    int Lexer = 0;
    // File-name patterns, each ended by ";" or the end of the text.
    std::string FilePattern;
    int Folds = 0;
    int StyleBits = 0;
    // Place in language lists; negative for none.
    int DisplayPos = -1;
    std::string ShortName;
};
