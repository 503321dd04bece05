#include "ProjectSearchSource.h"

#include "ProjectBinder.h"
#include "TextFile/TextFile.h"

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
    return iScope == 1 ? pBinder->GetAllOpenEditableFiles(vFiles) : pBinder->GetAllEditableFileNames(vFiles);
}

// All project files come in the model's order, which is by file id.
bool ProjectSearchSource::ListFilesAfter(int iScope, int iAfterID, size_t uMax, std::vector<SFileInfo>& vFiles,
                                         int& iLastID)
{
    if (iScope == 1)
        return ISearchFileSource::ListFilesAfter(iScope, iAfterID, uMax, vFiles, iLastID);
    vFiles.clear();
    return ProjectBinder::HasInstance() &&
           ProjectBinder::GetThis()->GetEditableFileNamesAfter(iAfterID, uMax, vFiles, iLastID);
}

bool ProjectSearchSource::ReadFile(int iFileID, std::string& sText)
{
    sText.clear();
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetFileContent(iFileID, sText);
}

bool ProjectSearchSource::TextOrPath(int iFileID, std::string& sText, std::string& sPath, bool& bHeld)
{
    sText.clear();
    sPath.clear();
    bHeld = false;
    return ProjectBinder::HasInstance() && ProjectBinder::GetThis()->GetFileTextOrPath(iFileID, sText, sPath, bHeld);
}

bool ProjectSearchSource::ReadPath(const std::string& sPath, std::string& sBytes)
{
    std::string sError;
    sBytes.clear();
    return !sPath.empty() && TextFile::ReadBytes(sPath, sBytes, sError);
}

void ProjectSearchSource::TextOfBytes(std::string& sBytes, std::string& sText)
{
    STextForm form;
    TextFile::TakeText(sBytes, sText, form);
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
