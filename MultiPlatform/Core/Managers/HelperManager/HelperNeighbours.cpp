/*
 * Passes the helper manager's lookups on to ProjectBinder, or to EditorBinder for the file of an
 * editor view. HasInstance is asked first each time, and && stops there if it says no, so GetThis
 * is not reached, the result is false and the output keeps the caller's value.
 * CreateDropTextFromPTNodes ignores the results and relies on that, starting its ids at -1.
 */
#include "HelperNeighbours.h"

#include "EditorBinder.h"
#include "ProjectBinder.h"

bool HelperNeighbours::GetNodeID(const std::string& sPath, int& iFileID)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetNodeID(sPath, iFileID);
}

bool HelperNeighbours::GetFileImageFlag(int iFileID, bool& bImage)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetFileImageFlag(iFileID, bImage);
}

bool HelperNeighbours::GetFileLangID(int iFileID, int& iLangID)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetFileLangID(iFileID, iLangID);
}

bool HelperNeighbours::GetFileName(int iFileID, std::string& sPath)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetFileName(iFileID, sPath);
}

bool HelperNeighbours::GetRelativePaths(const std::string& sFromFile, const std::string& sToPath, std::string& sRelative)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetRelativePaths(sFromFile, sToPath, sRelative);
}

bool HelperNeighbours::GetDailyTipsFile(std::string& sPath)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetDailyTipsFile(sPath);
}

bool HelperNeighbours::GetFileID(int iEditorID, int& iFileID)
{
    return EditorBinder::HasInstance() && EditorBinder::GetThis()->GetFileID(iEditorID, iFileID);
}
