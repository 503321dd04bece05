#pragma once

#include <list>
#include <map>
#include <string>

// An attribute of a tag entry with its values; -1 as caret offset means
// after the whole text.
struct SParamNode
{
    int iCursorPos = -1;
    std::list<std::string> valuesList;
};

// A tag entry of a language's tag tree with its attributes.
struct STagNode
{
    int iCursorPos = -1;
    std::map<std::string, SParamNode> paramsMap;
};
