/*
 * Keeps one application's recent files in memory, in step with the TRecentFiles table. FileRows
 * tells the shared RecentRows templates how to read, write, clean and match a record. Lookups,
 * saves and deletes begin with ReadFromDB, so the list is loaded on first use and a failed load is
 * tried again on the next call.
 */
#include "RecentFiles.h"

#include "RecentRows.h"

namespace
{
struct FileRows
{
    using Entry = RecentFile;
    static constexpr const char* kTable = "TRecentFiles";
    static constexpr const char* kIdColumn = "IDRecent";
    static constexpr bool kUpdateGivesId = false;

    static int& Id(RecentFile& rEntry) { return rEntry.IDRecent; }
    static RecentFile FromQuery(SharedSettsDB& db)
    {
        RecentFile entry;
        const int iId = db.GetIntFieldQuery(kIdColumn, 0);
        const int iIsRemote = db.GetIntFieldQuery("IsRemote", 0);
        const std::string sShow = db.GetStringFieldQuery("ToShow", "");
        entry.Set(sShow, db.GetStringFieldQuery("ToOpen", ""), iIsRemote);
        entry.IDRecent = iId;
        return entry;
    }
    // What is written and kept is the address without credentials.
    static RecentFile Clean(const RecentFile& rEntry)
    {
        RecentFile clean;
        clean.Set(rEntry.ToShow, rEntry.ToOpen, rEntry.IsRemote);
        return clean;
    }
    static std::vector<std::string> Fields() { return {"IDApp", "IsRemote", "ToShow", "ToOpen"}; }
    static std::vector<std::string> Values(const RecentFile& rEntry, int iIDApp)
    {
        return {IntToStr(iIDApp), IntToStr(rEntry.IsRemote), rEntry.ToShow, rEntry.ToOpen};
    }
    static bool SameItem(const RecentFile& rA, const RecentFile& rB) { return rA.ToOpen == rB.ToOpen; }
};
} // namespace

RecentFiles::RecentFiles() : m_bLoaded(false) {}

RecentFiles::~RecentFiles() = default;

void RecentFiles::ReadFromDB()
{
    if (!m_bLoaded && m_pDB != nullptr)
        m_bLoaded = RecentRows::Read<FileRows>(*m_pDB, m_iIDApp, m_vRecentFileList);
}

RecentFileList* RecentFiles::GetRecentFiles()
{
    ReadFromDB();
    return &m_vRecentFileList;
}

RecentFile RecentFiles::GetRecentFileById(int iId)
{
    ReadFromDB();
    return RecentRows::FindById<FileRows>(m_vRecentFileList, iId);
}

int RecentFiles::GetRecentFilesCount()
{
    ReadFromDB();
    return static_cast<int>(m_vRecentFileList.size());
}

int RecentFiles::SaveRecentFile(RecentFile& rEntry)
{
    ReadFromDB();
    // Matching against an unread list would insert a duplicate row, hence the check. Save clears
    // m_bLoaded when a new row's id cannot be had, so the next call reads the table again.
    return m_bLoaded ? RecentRows::Save<FileRows>(*m_pDB, m_iIDApp, m_vRecentFileList, rEntry, m_bLoaded) : -1;
}

bool RecentFiles::DeleteRecentFile(int iId)
{
    ReadFromDB();
    return RecentRows::Delete<FileRows>(*m_pDB, m_vRecentFileList, iId);
}

bool RecentFiles::DeleteOldest()
{
    ReadFromDB();
    // Updating keeps a row's id and place, so saving a listed file again does not move it away
    // from the front.
    return !m_vRecentFileList.empty() && DeleteRecentFile(m_vRecentFileList.front().IDRecent);
}
