#include "ProjectSearchSource.h"

#include "LastFolder.h"
#include "ProjectBinder.h"
#include "TextFile/TextFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool Cleared(std::string& sBytes)
{
    sBytes.clear();
    return false;
}
} // namespace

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

// A search reads every file of the project once: each file goes into the
// buffer the last one left, as a new buffer for each, zeroed before the
// read, cost it as much as the reading; and each is looked up by its name in
// the folder the last one came from. The checks are the file reader's: only
// a regular file, opened without waiting in case a pipe took its place, and
// read to its end should it have grown meanwhile.
bool ProjectSearchSource::ReadPath(const std::string& sPath, std::string& sBytes, LastFolder& folder)
{
    std::string sName;
    const int iFolder = sPath.empty() ? -1 : folder.Of(sPath, sName);
    struct stat st;
    if (iFolder < 0 || fstatat(iFolder, sName.c_str(), &st, 0) != 0 || !S_ISREG(st.st_mode))
        return Cleared(sBytes);
    const int fd = openat(iFolder, sName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Cleared(sBytes);
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        close(fd);
        return Cleared(sBytes);
    }
    // A byte more than the size: a read that comes short is the end.
    size_t nRead = 0;
    sBytes.resize(static_cast<size_t>(st.st_size) + 1);
    ssize_t n = 0;
    do
    {
        n = read(fd, &sBytes[nRead], sBytes.size() - nRead);
        if (n > 0)
            nRead += static_cast<size_t>(n);
        if (nRead == sBytes.size())
            sBytes.resize(sBytes.size() * 2);
        else if (n > 0)
            break;
    } while (n > 0 || (n < 0 && errno == EINTR));
    close(fd);
    if (n < 0)
        return Cleared(sBytes);
    sBytes.resize(nRead);
    return true;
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
