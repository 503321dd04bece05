#pragma once

#include <map>
#include <string>

// Where a rule of a style sheet lies: the lines of its braces, from 0.
struct SSelectorInfo
{
    int iStartLine = -1;
    int iEndLine = -1;
};

// The rules of one style sheet by normalised selector, and the edit time of
// the text they were parsed from.
struct SCssFileSelectors
{
    long lLastEdit = 0;
    std::map<std::string, SSelectorInfo> mRules;
};
