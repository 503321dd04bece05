#pragma once

#include "SFolderEntry.h"
#include "TextFile/STextForm.h"

#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// The core's way to the disk. Paths are UTF-8 byte strings; a folder path
// may or may not end with "/". Operations on the disk answer false when the
// helper is not initialised or a required path is empty. The status of a
// path is taken per call, so one instance serves several threads; the last
// system error is kept for alerts.
class FileSystemHelper
{
public:
    // Device and inode of an item, links followed.
    using FileIdentity = std::pair<dev_t, ino_t>;

    FileSystemHelper();
    ~FileSystemHelper();
    FileSystemHelper(const FileSystemHelper&) = delete;
    FileSystemHelper& operator=(const FileSystemHelper&) = delete;

    bool Init();
    void Done();

    bool FileExists(const std::string& sPath);
    bool IsFolder(const std::string& sPath, bool& bIsFolder);
    bool GetFiles(const std::string& sFolder, std::vector<std::string>& vFiles, bool bFullPaths, bool bWithExtension);
    bool GetFolders(const std::string& sFolder, std::vector<std::string>& vFolders, bool bFullPaths);
    bool GetFileSize(const std::string& sPath, uint64_t& uSize);
    bool GetFileSize(const std::string& sPath, int& iSize);
    bool GetFileSize(const std::string& sPath, std::string& sSize);
    bool GetFileLastModificationTime_t(const std::string& sPath, long& lTime);
    bool GetFileLastModificationLong(const std::string& sPath, long& lTime);
    // The modification time in UTC, in the caller's record.
    bool GetFileLastModificationTm(const std::string& sPath, tm& time);

    bool CreateFolder(const std::string& sPath, int iMode);
    bool CreateFolderNoChecks(const std::string& sPath, int iMode);
    bool CreateHardLink(const std::string& sExisting, const std::string& sNew);
    bool CreateSymbolicLink(const std::string& sTarget, const std::string& sLink);

    bool CopyFile(const std::string& sSource, const std::string& sDestFolder, std::string& sNewPath);
    bool CopyFile(const std::string& sSource, const std::string& sDestFolder, const std::string& sNewName,
                  std::string& sNewPath);
    bool CopyFolder(const std::string& sSource, const std::string& sDestFolder, std::string& sNewPath);
    bool CopyFolder(const std::string& sSource, const std::string& sDestFolder, const std::string& sNewName,
                    std::string& sNewPath);
    bool CopyFolderContent(const std::string& sSource, const std::string& sDestFolder);

    // Reads a text file into UTF-8; the form tells how it was stored.
    bool LoadFile(const std::string& sPath, std::string& sText);
    bool LoadFile(const std::string& sPath, std::string& sText, STextForm& form);
    // Writes atomically, as UTF-8 without a byte-order mark or in the form.
    bool SaveFile(const std::string& sPath, const std::string& sText);
    bool SaveFile(const std::string& sPath, const std::string& sText, const STextForm& form);

    // To the Trash, with its real result, or removed at once (a folder with
    // everything in it; a link as a link).
    bool DeleteFile(const std::string& sPath, bool bToTrash);

    // The folder's entries but hidden ones, each with its kind, in the order
    // a desktop lists names (NaturalOrder), files and folders together; an
    // entry the listing gives no kind for is asked with lstat.
    bool ListFolder(const std::string& sFolder, std::vector<SFolderEntry>& vEntries);
    // The whole target text of a link, as stored.
    bool ReadLink(const std::string& sLink, std::string& sTarget);
    // The link's target as an absolute path: a relative target is taken from
    // the link's own folder; the result is normalised lexically.
    bool ReadLinkTarget(const std::string& sLink, std::string& sTarget);
    bool GetFileIdentity(const std::string& sPath, FileIdentity& identity);

    std::string GetLastSystemError() const;

    static void GetFilenameFromPath(const std::string& sPath, std::string& sName);
    static void GetFolderNameFromPath(const std::string& sPath, std::string& sName);
    static void GetFolderLocationFromPath(const std::string& sPath, std::string& sLocation);
    static void AddPathTerminator(std::string& sPath);
    static void DelPathTerminator(std::string& sPath);
    // Drops "." and empty parts and resolves ".." without the disk; an
    // absolute path never climbs above "/". A trailing "/" is kept.
    static std::string NormalisePath(const std::string& sPath);
    static void SizeText(int64_t iSize, std::string& sText);

private:
    bool Usable(const std::string& sPath) const;
    bool StatPath(const std::string& sPath, struct stat& st);
    bool Fail(const std::string& sWhat, const std::string& sPath, int iErrno);
    bool Fail(const std::string& sError);
    bool IsInsideFolder(const std::string& sSource, const std::string& sTarget);
    bool CopyTree(const std::string& sSource, const std::string& sTarget, bool& bAllCopied);
    bool CopyLink(const std::string& sSourceFolder, const std::string& sName, const std::string& sTargetFolder);
    bool CopyTreeChecked(const std::string& sSource, const std::string& sTarget, std::string* pNewPath);
    bool RemoveNow(const std::string& sPath);

    bool m_bInitialised;
    mutable std::mutex m_errorMutex;
    std::string m_sLastSystemError;
};
