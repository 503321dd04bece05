#pragma once

#include <string>

// The local folder a download writes into, held open from the start of the
// task: every folder below it is entered with O_NOFOLLOW, so a symbolic link
// found there is never followed, and a folder moved away meanwhile is never
// made again at its old path. Files arrive under a temporary name and are
// renamed into place once complete.
class LocalFolder
{
public:
    LocalFolder() = default;
    ~LocalFolder();
    LocalFolder(const LocalFolder&) = delete;
    LocalFolder& operator=(const LocalFolder&) = delete;

    // Opens (making it when missing) the root folder.
    bool Open(const std::string& sPath, std::string& sError);

    // Writing one file at a relative path whose segments are already checked.
    bool BeginFile(const std::string& sRelative, std::string& sError);
    bool Write(const char* pData, size_t iLength);
    bool CommitFile(std::string& sError);
    void DiscardFile();
    // The full local path of a relative one.
    std::string PathOf(const std::string& sRelative) const { return m_sRootPath + "/" + sRelative; }
    // Makes the folder (and its parents) at a relative path.
    bool MakeFolder(const std::string& sRelative, std::string& sError);

private:
    // A handle on the folder at the relative path, made when bCreate.
    int OpenFolder(const std::string& sRelative, bool bCreate, std::string& sError);

    int m_iRoot = -1;
    std::string m_sRootPath;
    int m_iFileFolder = -1;
    int m_iFile = -1;
    std::string m_sTempName;
    std::string m_sFinalName;
    std::string m_sFileLabel;
};
