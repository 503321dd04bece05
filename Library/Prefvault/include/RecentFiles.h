#pragma once

#include "ESM_SettingsType.h"
#include "RecentFile.h"
#include "SettsBase.h"

// The application's recently opened files, oldest first. The list has no
// size limit; that policy belongs to its caller.
class RecentFiles : public SettsBase
{
public:
    RecentFiles();
    ~RecentFiles() override;

    static int GetSettingsType() { return ESM_RecentFiles; }

    // Loaded only when every row was read; a failed read leaves it empty.
    void ReadFromDB();
    bool IsLoaded() const { return m_bLoaded; }

    // The record's own list: later saves and deletes show through it.
    RecentFileList* GetRecentFiles();
    // An empty entry (IDRecent -1) when no entry has the id.
    RecentFile GetRecentFileById(int iId);
    int GetRecentFilesCount();
    // Matches on ToOpen; the id of the row written, or -1. An insert writes
    // the new id into rEntry.
    int SaveRecentFile(RecentFile& rEntry);
    bool DeleteRecentFile(int iId);
    bool DeleteOldest();

private:
    bool m_bLoaded;
    RecentFileList m_vRecentFileList;
};
