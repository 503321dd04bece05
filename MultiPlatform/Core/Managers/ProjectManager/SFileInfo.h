#pragma once

#include <string>

// One file of a file list: node id, node name, node path and its time on disk.
struct SFileInfo
{
    int iFileID = -1;
    std::string sFileName;
    std::string sFilePath;
    long lFileSystemLastSave = 0;
};

// One file of the name-keyed list of every managed file.
struct SFileInfoExt
{
    int iFileID = -1;
    std::string sFileName;
    std::string sFilePath;
    long lFileSystemLastSave = 0;
    bool bIsLink = false;
    bool bIsReference = false;
    bool bIsModified = false;
    bool bIsValid = false;
};

// One row of the open-files window.
struct SFileInfoExtForOpenFiles
{
    int iFileID = -1;
    std::string sFileName;
    std::string sFilePath;
    bool bIsLink = false;
    bool bIsReference = false;
    bool bIsModified = false;
    bool bIsValid = false;
    bool bInMainEditor = false;
    std::string sDescription;
};

// One file the live preview asks about: the caller fills the path, the
// project manager the rest.
struct SFileInfoForWM
{
    std::string sFilePath;
    int iFileID = -1;
    int iLangID = -1;
    std::string sContent;
    long lFileSystemLastSave = 0;
};

// A calendar date and time in local time.
struct SDate
{
    int iDay = 0;
    int iMonth = 0;
    int iYear = 0;
    int iHour = 0;
    int iMinute = 0;
    int iSecond = 0;
};
