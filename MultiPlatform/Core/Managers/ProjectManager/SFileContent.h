#pragma once

#include "TextFile/STextForm.h"

#include <ctime>
#include <list>
#include <string>

// The text of one disk path, shared by every file node of that path.
struct SFileContent
{
    int iFileContentID = -1;
    int iRefCount = 0;
    std::list<int> lFileIDs;
    std::string sPath;
    std::string sText;
    // How the text was found on disk; set by every load.
    STextForm textForm;
    int iLangID = -1;
    std::string sLangName;
    std::string sLangShortName;
    bool bLoaded = false;
    // The editor whose text is newer than sText, or -1: typing leaves the
    // text in the editor, and it is taken from there when it is needed.
    int iEditingEditorID = -1;
    // A long text shown whole in that editor is not kept twice: sText is
    // empty, and the text is read from the editor until it is taken back.
    bool bTextInEditor = false;
    // Set through ProjectManager::MarkModified, which notes the content
    // for the question about modified texts.
    bool bModified = false;
    bool bImage = false;
    int iEditDay = -1;
    int iEditMonth = -1;
    int iEditYear = -1;
    int iEditHour = -1;
    int iEditMinute = -1;
    int iEditSecond = -1;
    time_t tLastEdit = -1;
    time_t tLastSave = -1;
    time_t tLastAskForUpdate = -1;
};
