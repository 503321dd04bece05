#pragma once

#include <string>

// One open file changed on disk, offered for reloading; keyed by file id.
struct SUpdateFile
{
    int iFileID = -1;
    std::string sFilePath;
    bool bReload = false;
};
