/*
 * Builds the lists of managed, editable, open and previewable files, and answers for the times of
 * single files. The lists walk m_mapFiles in id order or the open files of an interface, filter by
 * the file and its SFileContent, and append to the caller's container. Reading disk times is
 * optional for several of them, because it means asking the file system once per file. The "After"
 * methods hand out the same kind of list in portions, resuming behind a given id. Calls that go
 * through the file system helper give the time on disk, while the others give times kept in the
 * content record.
 */
#include "AlertText.h"
#include "LanguagesInfo.h"
#include "ProjectManager.h"

#include <cstdio>
#include <ctime>
#include <limits>

namespace
{
// Converts to local time and to calendar numbers: tm_mon 0 becomes month 1, and tm_year 124
// becomes 2024.
SDate LocalDate(std::time_t t)
{
    std::tm local{};
    localtime_r(&t, &local);
    SDate date;
    date.iDay = local.tm_mday;
    date.iMonth = local.tm_mon + 1;
    date.iYear = local.tm_year + 1900;
    date.iHour = local.tm_hour;
    date.iMinute = local.tm_min;
    date.iSecond = local.tm_sec;
    return date;
}
// Whether a file's name makes it a page: reading it would only tell which
// HTML it holds, and a whole site's files are asked about at once.
bool NamedAsPage(ProjectManager& manager, int iFileID)
{
    int iLangID = -1;
    std::string sLangName;
    std::string sShortName;
    // The result is false when the manager has no language information for the file, which then
    // does not count as a page.
    if (!manager.GetLangInfo(iFileID, iLangID, sLangName, sShortName))
        return false;
    void* pRecord = nullptr;
    LanguageInfo info;
    // The name decides only while the file has no language yet. GetFileNameLangID writes into
    // iLangID, so the second test of -1 sees the new value. If a step fails, sLangName stays as
    // GetLangInfo left it.
    if (iLangID == -1 && manager.GetFileNameLangID(iFileID, iLangID) && iLangID != -1 &&
        manager.Neighbours().GetSettingsInfo(ESM_Languages, pRecord) && pRecord != nullptr &&
        static_cast<LanguagesInfo*>(pRecord)->GetLanguageInfo(iLangID, info))
        sLangName = info.LangName;
    return sLangName == "HTML" || sLangName == "HTML 4.01" || sLangName == "HTML 5" || sLangName == "XHTML 1";
}

// A file's entry of the lists, from the record in hand: a whole site's files
// are listed at once, and looking each one up again by id costs more than
// making its entry.
void FillFileInfo(ProjectManager& manager, int iFileID, const SFile& file, SFileInfo& info, bool bDiskTime)
{
    info.iFileID = iFileID;
    // A link is listed under its own path, while its disk time below comes from the path of its
    // content.
    info.sFilePath = file.nodeType == ENT_FileLink ? file.sLinkPath : file.sPath;
    ProjectManager::GetFilenameFromPath(info.sFilePath, info.sFileName);
    // A time that cannot be read lists as 0.
    info.lFileSystemLastSave = 0;
    if (bDiskTime)
        manager.GetFileSystemLastSave(iFileID, info.lFileSystemLastSave);
}

// A managed file's entry without its disk time; with pTimePaths, the path
// that time would be read from is noted there where it is not the file's own.
SFileInfoExt ManagedFileExt(ProjectManager& manager, int iFileID, const SFile& file, bool bDiskTime,
                            std::map<int, std::string>* pTimePaths)
{
    SFileInfo info;
    FillFileInfo(manager, iFileID, file, info, bDiskTime);
    const SFileContent* pContent = manager.FindFileContent(file.iFileContentID);
    // A link at /a/l.html whose content is /b/p.html notes "/b/p.html" under its id. An empty path
    // means there is no content and so no time to read. The test needs info.sFilePath, so it must
    // come before the moves below.
    if (pTimePaths != nullptr && (pContent == nullptr || pContent->sPath != info.sFilePath))
        (*pTimePaths)[iFileID] = pContent != nullptr ? pContent->sPath : std::string();
    SFileInfoExt ext;
    ext.iFileID = iFileID;
    ext.sFileName = std::move(info.sFileName);
    ext.sFilePath = std::move(info.sFilePath);
    ext.lFileSystemLastSave = info.lFileSystemLastSave;
    ext.bIsLink = file.nodeType == ENT_FileLink;
    ext.bIsReference = file.nodeType == ENT_FileReference;
    ext.bIsModified = pContent != nullptr && pContent->bModified;
    ext.bIsValid = true;
    return ext;
}

// Images and files without a content record are not editable. A true result also tells callers
// that the content exists, and some of them use it afterwards without a null test.
bool Editable(const SFile& file, const SFileContent* pContent)
{
    return file.bValid && pContent != nullptr && !pContent->bImage;
}
} // namespace

bool ProjectManager::IsEditableFile(int iFileID)
{
    const SFile* pFile = FindFile(iFileID);
    return pFile != nullptr && Editable(*pFile, FindFileContent(pFile->iFileContentID));
}

bool ProjectManager::MakeFileInfo(int iFileID, SFileInfo& info, bool bDiskTime)
{
    const SFile* pFile = FindFile(iFileID);
    // The id is filled in even when the file is unknown and the result is false.
    info.iFileID = iFileID;
    if (pFile == nullptr)
        return false;
    FillFileInfo(*this, iFileID, *pFile, info, bDiskTime);
    return true;
}

// The path need not belong to a managed file. Without a path or a helper lTime stays as it was.
bool ProjectManager::GetFileSystemLastSave(std::string sPath, long& lTime)
{
    if (sPath.empty() || m_pFileSystemHelper == nullptr)
        return false;
    return m_pFileSystemHelper->GetFileLastModificationTime_t(sPath, lTime);
}

bool ProjectManager::GetFileSystemLastSave(std::string sPath, SDate& date)
{
    long lTime = 0;
    if (!GetFileSystemLastSave(std::move(sPath), lTime))
        return false;
    date = LocalDate(static_cast<std::time_t>(lTime));
    return true;
}

// The time is that of the content's path, so a link reports the file it leads to.
bool ProjectManager::GetFileSystemLastSave(int iFileID, long& lTime)
{
    const SFileContent* pContent = ContentOfFile(iFileID);
    if (pContent == nullptr || pContent->sPath.empty() || m_pFileSystemHelper == nullptr)
        return false;
    return m_pFileSystemHelper->GetFileLastModificationTime_t(pContent->sPath, lTime);
}

bool ProjectManager::GetFileSystemLastSave(int iFileID, SDate& date)
{
    // The result tells whether the file has content. When its disk time cannot be read the result
    // is still true and date keeps the caller's value.
    if (ContentOfFile(iFileID) == nullptr)
        return false;
    long lTime = 0;
    if (GetFileSystemLastSave(iFileID, lTime))
        date = LocalDate(static_cast<std::time_t>(lTime));
    return true;
}

bool ProjectManager::GetFileLastModificationDate(int iFileID, long& lTime)
{
    const SFileContent* pContent = ContentOfFile(iFileID);
    if (pContent == nullptr)
        return false;
    // This is the time of the last edit held in the content record, not the time on disk.
    lTime = static_cast<long>(pContent->tLastEdit);
    return true;
}

bool ProjectManager::GetFileLastModificationDate(int iFileID, SDate& date)
{
    const SFileContent* pContent = ContentOfFile(iFileID);
    if (pContent == nullptr)
        return false;
    // The calendar fields are stored in the content beside tLastEdit and copied as they are. Code
    // that changes one must change the other, or the two overloads disagree.
    date.iDay = pContent->iEditDay;
    date.iMonth = pContent->iEditMonth;
    date.iYear = pContent->iEditYear;
    date.iHour = pContent->iEditHour;
    date.iMinute = pContent->iEditMinute;
    date.iSecond = pContent->iEditSecond;
    return true;
}

bool ProjectManager::GetFileLastSave(int iFileID, long& lTime)
{
    const SFileContent* pContent = ContentOfFile(iFileID);
    if (pContent == nullptr)
        return false;
    lTime = static_cast<long>(pContent->tLastSave);
    return true;
}

bool ProjectManager::GetFileLastSave(int iFileID, SDate& date)
{
    const SFileContent* pContent = ContentOfFile(iFileID);
    if (pContent == nullptr)
        return false;
    // A tLastSave of -1, which stands for never, is converted like any other time. Callers that
    // show the date test for it first, as DescribeOpenFile does.
    date = LocalDate(pContent->tLastSave);
    return true;
}

bool ProjectManager::GetFileLastAskForUpdate(int iFileID, long& lTime)
{
    const SFileContent* pContent = ContentOfFile(iFileID);
    if (pContent == nullptr)
        return false;
    lTime = static_cast<long>(pContent->tLastAskForUpdate);
    return true;
}

// Invalid files are left out, and entries are added behind what vFiles already holds.
bool ProjectManager::GetAllManagedFiles(std::vector<SFileInfo>& vFiles)
{
    if (!m_bInitialised)
        return false;
    for (const auto& entry : m_mapFiles)
    {
        if (!entry.second.bValid)
            continue;
        SFileInfo info;
        if (!MakeFileInfo(entry.first, info))
            return false;
        vFiles.push_back(info);
    }
    return true;
}

bool ProjectManager::GetAllManagedFiles(std::map<std::string, std::list<SFileInfoExt>>& mFiles)
{
    return ListManagedFiles(mFiles, nullptr);
}

bool ProjectManager::GetAllManagedFileNames(std::map<std::string, std::list<SFileInfoExt>>& mFiles,
                                            std::map<int, std::string>& mTimePaths)
{
    return ListManagedFiles(mFiles, &mTimePaths);
}

// Without pTimePaths the disk times are read; with it they are left 0 and
// the paths they would be read from are noted where they differ.
bool ProjectManager::ListManagedFiles(std::map<std::string, std::list<SFileInfoExt>>& mFiles,
                                      std::map<int, std::string>* pTimePaths)
{
    if (!m_bInitialised)
        return false;
    for (const auto& [iFileID, file] : m_mapFiles)
    {
        if (!file.bValid)
            continue;
        SFileInfoExt ext = ManagedFileExt(*this, iFileID, file, pTimePaths == nullptr, pTimePaths);
        // The first file of a name creates its list, and files of that name in other folders join
        // it in id order. The key is read before ext is moved away.
        std::list<SFileInfoExt>& lSameName = mFiles[ext.sFileName];
        lSameName.push_back(std::move(ext));
    }
    return true;
}

// Resumes at the first id above iAfterID, which need not exist any more. Invalid files do not use
// up uMax: with ids 3, 5 (invalid), 8 and 9, asking for 2 after 3 gives 8 and 9. Fewer than uMax
// new entries means the end was reached.
bool ProjectManager::GetManagedFileNamesAfter(int iAfterID, size_t uMax, std::vector<SFileInfoExt>& vFiles,
                                              std::map<int, std::string>& mTimePaths)
{
    if (!m_bInitialised)
        return false;
    for (auto it = m_mapFiles.upper_bound(iAfterID); it != m_mapFiles.end() && uMax > 0; ++it)
    {
        if (!it->second.bValid)
            continue;
        vFiles.push_back(ManagedFileExt(*this, it->first, it->second, false, &mTimePaths));
        --uMax;
    }
    return true;
}

bool ProjectManager::GetAllEditableFiles(std::vector<SFileInfo>& vFiles)
{
    return ListEditableFiles(vFiles, true);
}

bool ProjectManager::GetAllEditableFileNames(std::vector<SFileInfo>& vFiles)
{
    return ListEditableFiles(vFiles, false);
}

bool ProjectManager::GetEditableFileNamesAfter(int iAfterID, size_t uMax, std::vector<SFileInfo>& vFiles,
                                               int& iLastFileID)
{
    if (!m_bInitialised)
        return false;
    // This is the highest id in the map, editable or not, and not the last one handed out. With an
    // editable 2 and an image 7, a call after 2 adds nothing and still reports 7. An empty map
    // reports the lowest int, below any id a caller could resume from.
    iLastFileID = m_mapFiles.empty() ? std::numeric_limits<int>::min() : m_mapFiles.rbegin()->first;
    for (auto it = m_mapFiles.upper_bound(iAfterID); it != m_mapFiles.end() && uMax > 0; ++it)
    {
        if (!Editable(it->second, FindFileContent(it->second.iFileContentID)))
            continue;
        FillFileInfo(*this, it->first, it->second, vFiles.emplace_back(), false);
        --uMax;
    }
    return true;
}

bool ProjectManager::ListEditableFiles(std::vector<SFileInfo>& vFiles, bool bDiskTimes)
{
    if (!m_bInitialised)
        return false;
    // Room for the case that every file is editable, so the vector does not grow and move its
    // entries during the loop.
    vFiles.reserve(vFiles.size() + m_mapFiles.size());
    for (const auto& [iFileID, file] : m_mapFiles)
    {
        if (!Editable(file, FindFileContent(file.iFileContentID)))
            continue;
        SFileInfo& info = vFiles.emplace_back();
        FillFileInfo(*this, iFileID, file, info, bDiskTimes);
    }
    return true;
}

// Without an active interface the call fails, but an active interface with no record here simply
// has no open files and counts as success.
bool ProjectManager::GetAllOpenEditableFiles(std::vector<SFileInfo>& vFiles)
{
    int iInterfaceID = -1;
    if (!m_bInitialised || !m_pNeighbours->GetActiveInterfaceID(iInterfaceID))
        return false;
    const SInterface* pInterface = FindInterface(iInterfaceID);
    if (pInterface == nullptr)
        return true;
    for (const SAopenFile& open : pInterface->lOpenFiles)
    {
        if (!IsEditableFile(open.iFileID))
            continue;
        SFileInfo info;
        if (!MakeFileInfo(open.iFileID, info))
            return false;
        vFiles.push_back(info);
    }
    return true;
}

// The file must exist and, unless it is a quick file, have content, since neither is tested for
// null here. The open files list makes sure of both by calling IsEditableFile first.
bool ProjectManager::DescribeOpenFile(int iFileID, std::string& sDescription)
{
    const SFile* pFile = FindFile(iFileID);
    if (pFile->bQuickFile)
    {
        sDescription = AlertText::Translated(L"Quick File, not saved yet.");
        return true;
    }
    std::string sPath;
    std::string sSize;
    SDate date;
    // A file never saved nor read has no date to show.
    if (!GetNodePath(iFileID, pFile->nodeType, sPath) || !m_pFileSystemHelper->GetFileSize(sPath, sSize) ||
        ContentOfFile(iFileID)->tLastSave == -1 || !GetFileLastSave(iFileID, date))
        return false;
    // Six ints of at most 11 characters, five separators and the final null need 72 bytes, so the
    // text always fits.
    char szDate[96];
    // The numbers are not padded: 5 March 2024, 14:07:09 reads "5/3/2024 14:7:9".
    std::snprintf(szDate, sizeof szDate, "%d/%d/%d %d:%d:%d", date.iDay, date.iMonth, date.iYear, date.iHour, date.iMinute,
                  date.iSecond);
    // The escaped bytes are a long dash in UTF-8.
    sDescription = sSize + " \xe2\x80\x94 " + AlertText::Translated(L"Saved Date") + ": " + szDate;
    return true;
}

// One open file that cannot be named or described ends the call with false; rows added before it
// stay in vRows.
bool ProjectManager::GetAllOpenEditableFiles(std::vector<SFileInfoExtForOpenFiles>& vRows)
{
    int iInterfaceID = -1;
    int iMainEditorID = -1;
    if (!m_bInitialised || !m_pNeighbours->GetActiveInterfaceID(iInterfaceID) || !GetMainEditorID(iInterfaceID, iMainEditorID))
        return false;
    for (const SAopenFile& open : FindInterface(iInterfaceID)->lOpenFiles)
    {
        if (!IsEditableFile(open.iFileID))
            continue;
        const SFile* pFile = FindFile(open.iFileID);
        SFileInfoExtForOpenFiles row;
        row.iFileID = open.iFileID;
        if (!GetNodeName(open.iFileID, pFile->nodeType, row.sFilePath, row.sFileName) ||
            !DescribeOpenFile(open.iFileID, row.sDescription))
            return false;
        row.bIsLink = pFile->nodeType == ENT_FileLink;
        row.bIsReference = pFile->nodeType == ENT_FileReference;
        row.bIsModified = ContentOfFile(open.iFileID)->bModified;
        row.bIsValid = true;
        row.bInMainEditor = open.iEditorID == iMainEditorID;
        vRows.push_back(row);
    }
    return true;
}

// The open files are those of the interface that holds the project, not of the active one, and
// files of other projects in that interface are passed over.
bool ProjectManager::GetAllOpenEditableFilesInProject(int iProjectID, std::vector<int>& vPreviewable, std::vector<int>& vOthers)
{
    const SProject* pProject = FindProject(iProjectID);
    if (!m_bInitialised || pProject == nullptr)
        return false;
    const SInterface* pInterface = FindInterface(pProject->iInterfaceID);
    if (pInterface == nullptr)
        return true;
    for (const SAopenFile& open : pInterface->lOpenFiles)
    {
        bool bIn = false;
        // IsFileInProject answers twice: its result says whether both ids are known, bIn whether
        // the file belongs to the project.
        if (!IsEditableFile(open.iFileID) || !IsFileInProject(iProjectID, open.iFileID, bIn) || !bIn)
            continue;
        bool bPreviewable = false;
        // A failed question leaves bPreviewable false, so such a file goes to vOthers.
        IsPreviewableFile(open.iFileID, bPreviewable);
        (bPreviewable ? vPreviewable : vOthers).push_back(open.iFileID);
    }
    return true;
}

bool ProjectManager::GetAllPreviewableFiles(std::vector<SFileInfo>& vFiles, bool bOnlyModified)
{
    if (!m_bInitialised)
        return false;
    // The ids are copied first, so the loop below does not depend on m_mapFiles staying unchanged
    // while the manager's methods run.
    std::vector<int> vFileIDs;
    for (const auto& entry : m_mapFiles)
        vFileIDs.push_back(entry.first);
    for (int iFileID : vFileIDs)
    {
        // IsEditableFile goes first: it proves that the file and its content exist, which the
        // lines below rely on. It is also the cheaper test.
        if (!IsEditableFile(iFileID) || !NamedAsPage(*this, iFileID))
            continue;
        if (bOnlyModified && !ContentOfFile(iFileID)->bModified)
            continue;
        SFileInfo info;
        info.iFileID = iFileID;
        if (!GetNodeName(iFileID, FindFile(iFileID)->nodeType, info.sFilePath, info.sFileName))
            return false;
        vFiles.push_back(info);
    }
    return true;
}

bool ProjectManager::GetPreviewableFilesAfter(int iAfterID, size_t uMax, std::vector<SFileInfo>& vFiles, int& iLastFileID)
{
    if (!m_bInitialised)
        return false;
    // As in GetEditableFileNamesAfter, this is the highest id of the map and not the last page
    // found.
    iLastFileID = m_mapFiles.empty() ? std::numeric_limits<int>::min() : m_mapFiles.rbegin()->first;
    for (auto it = m_mapFiles.upper_bound(iAfterID); it != m_mapFiles.end() && uMax > 0; ++it)
    {
        if (!IsEditableFile(it->first) || !NamedAsPage(*this, it->first))
            continue;
        SFileInfo& info = vFiles.emplace_back();
        info.iFileID = it->first;
        if (!GetNodeName(it->first, it->second.nodeType, info.sFilePath, info.sFileName))
            return false;
        --uMax;
    }
    return true;
}

bool ProjectManager::GetFileInfo(const std::string& sPath, int& iFileID, int& iLangID, std::string& sText, long& lTime)
{
    if (!m_bInitialised)
        return false;
    int iFound = -1;
    GetFileID(sPath, iFound);
    if (FindFile(iFound) == nullptr)
    {
        // The outputs are reset, so a caller that reuses its variables does not take the values of
        // an earlier file for this one.
        iFileID = -1;
        iLangID = -1;
        sText.clear();
        lTime = 0;
        return false;
    }
    // The content is loaded before its language is set and its text copied, as both are read from
    // the content record just below.
    LoadFileContent(iFound);
    SetFileLang(iFound);
    SFileContent* pContent = ContentOfFile(iFound);
    iFileID = iFound;
    iLangID = pContent->iLangID;
    CopyCurrentText(*pContent, sText);
    // The time is read from sPath as the caller wrote it, although GetFileID may have matched a
    // path in another case. When only this step fails the result is false, but id, language and
    // text are already filled in.
    return m_pFileSystemHelper->GetFileLastModificationLong(sPath, lTime);
}

bool ProjectManager::GetFileInfo(std::vector<SFileInfoForWM>& vFiles)
{
    if (!m_bInitialised)
        return false;
    // Results of single files are not passed on. An entry that is not managed can be told by its
    // iFileID of -1.
    for (SFileInfoForWM& info : vFiles)
        GetFileInfo(info.sFilePath, info.iFileID, info.iLangID, info.sContent, info.lFileSystemLastSave);
    return true;
}
