#pragma once

#include <string>

// A hidden copy of a modified resource, by file id.
struct STempResources
{
    long lLastEdit = -1;
    std::string sTempPath;
};

// Code 19: the interface writes the copy's path into the record.
struct STempResourcePath
{
    std::string sResourcePath;
    std::string sTempPath;
    int iFileID = -1;
};

// Code 20: the interface writes the text to the copy.
struct STempResourceWrite
{
    std::string sTempPath;
    std::string sText;
};
