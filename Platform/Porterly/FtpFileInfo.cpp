/*
 * Fills one list entry by plain assignment of all seven fields, unchecked, so a second call
 * replaces the whole entry.
 */
#include "FtpFileInfo.h"

void FtpFileInfo::Init(const std::wstring& sName, uint64_t iSize, int64_t iDateMs, bool bFolder, bool bLink, int iPermissions,
                       bool bSite)
{
    m_sName = sName;
    m_iSize = iSize;
    m_iDateMs = iDateMs;
    m_bFolder = bFolder;
    m_bLink = bLink;
    m_iPermissions = iPermissions;
    m_bSite = bSite;
}
