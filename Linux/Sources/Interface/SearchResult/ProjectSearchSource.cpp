#include "ProjectSearchSource.h"

#include "ProjectBinder.h"

ProjectSearchSource& ProjectSearchSource::Instance()
{
    static ProjectSearchSource source;
    return source;
}

bool ProjectSearchSource::ListFiles(int iScope, std::vector<SFileInfo>& vFiles)
{
    vFiles.clear();
    if (!ProjectBinder::HasInstance())
        return false;
    ProjectBinder* pBinder = ProjectBinder::GetThis();
    return iScope == 1 ? pBinder->GetAllOpenEditableFiles(vFiles) : pBinder->GetAllEditableFiles(vFiles);
}

bool ProjectSearchSource::ReadFile(int iFileID, std::string& sText)
{
    sText.clear();
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetFileContent(iFileID, sText);
}

bool ProjectSearchSource::HasFile(int iFileID)
{
    std::string sName;
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetFileName(iFileID, sName);
}

bool ProjectSearchSource::StoreFile(int iFileID, const std::string& sText)
{
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->ModifyFileContent(iFileID, sText);
}
