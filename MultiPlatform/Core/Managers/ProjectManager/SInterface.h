#pragma once

#include "SAopenFile.h"

#include <list>

// One window of the application.
struct SInterface
{
    int iInterfaceID = -1;
    int iMainEditorID = -1;
    int iEditor2ID = -1;
    // In opening order; the internal project is first.
    std::list<int> lProjectIDs;
    int iInternalProjectID = -1;
    std::list<SAopenFile> lOpenFiles;
};
