#pragma once

#include <cstdint>
#include <string>

// One entry of a task's file list: an item to transfer, or a listing row.
class FtpFileInfo
{
public:
    FtpFileInfo() = default;

    void Init(const std::wstring& sName, uint64_t iSize, int64_t iDateMs, bool bFolder, bool bLink, int iPermissions,
              bool bSite);

    const std::wstring& GetName() const { return m_sName; }
    uint64_t GetSize() const { return m_iSize; }
    int64_t GetDate() const { return m_iDateMs; }   // milliseconds since 1970
    bool IsFolder() const { return m_bFolder; }
    bool IsLink() const { return m_bLink; }
    int GetPermissions() const { return m_iPermissions; }
    // A hosted-service site (slug); never set by the servers reached here.
    bool IsSite() const { return m_bSite; }

private:
    std::wstring m_sName;
    uint64_t m_iSize = 0;
    int64_t m_iDateMs = 0;
    bool m_bFolder = false;
    bool m_bLink = false;
    int m_iPermissions = -1;
    bool m_bSite = false;
};
