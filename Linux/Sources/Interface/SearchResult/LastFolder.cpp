/*
 * Splits a path at its last slash and reuses the open folder while the folder part stays the same;
 * the descriptor remains this object's to close.
 */
#include "LastFolder.h"

#include <fcntl.h>
#include <unistd.h>

LastFolder::~LastFolder()
{
    Close();
}

int LastFolder::Of(const std::string& sPath, std::string& sName)
{
    const size_t iSlash = sPath.rfind('/');
    // "/a/b.txt" gives 2, folder "/a"; "/b.txt" gives 1, keeping the root "/"; "b.txt" gives 0, an
    // empty folder that is opened as ".".
    const size_t iFolderEnd = iSlash == std::string::npos ? 0 : (iSlash == 0 ? 1 : iSlash);
    sName.assign(sPath, iSlash == std::string::npos ? 0 : iSlash + 1, std::string::npos);
    if (m_iFolder >= 0 && m_strFolder.compare(0, std::string::npos, sPath, 0, iFolderEnd) == 0)
        return m_iFolder;
    Close();
    m_strFolder.assign(sPath, 0, iFolderEnd);
    m_iFolder = open(m_strFolder.empty() ? "." : m_strFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_iFolder < 0)
        m_strFolder.clear();
    return m_iFolder;
}

void LastFolder::Close()
{
    if (m_iFolder >= 0)
        close(m_iFolder);
    m_iFolder = -1;
    m_strFolder.clear();
}
