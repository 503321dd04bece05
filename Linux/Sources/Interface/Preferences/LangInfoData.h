#pragma once

#include "EditorTypeData.h"
#include "LangExts.h"

#include <string>
#include <vector>

// One language of the preference panes with its colour rows and extensions.
struct LangInfoData
{
    int langId = -1;
    std::string langName;
    std::vector<LangExts> filePattern;
    std::vector<EditorTypeData> edTypes;
    int lexer = 0;
    int folds = 0;
    int styleBits = 0;
    int displayPos = 0;
    std::string shortName;
};
