/*
 * Unpacks an archive on a worker thread and delivers the result on the main thread. Start makes
 * the folder and launches the thread, Unpack does the extraction there, and the outcome is queued
 * back through MainThreadHop. The destructor ends this through two signals: m_bStop reaches the
 * worker, and the expiry of m_pAlive silences an outcome already queued.
 */
#include "PackageUnpack.h"

#include "MainThreadHop.h"
#include "ZipArchive/ZipArchive.h"

#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <vector>

namespace
{
// Generous for any theme or plug-in; a package beyond it is a bomb.
const uint64_t kLargestUnpacked = 512ull * 1024 * 1024;

// Returning 0 keeps the walk going, so an entry that cannot be removed does not save the rest.
int RemoveEntry(const char* szPath, const struct stat*, int, struct FTW*)
{
    std::remove(szPath);
    return 0;
}

// A fresh folder only this user can enter, in the user's temporary folder.
bool MakePrivateFolder(std::string& sFolder)
{
    const char* szTemp = std::getenv("TMPDIR");
    std::string sPattern = (szTemp != nullptr && *szTemp == '/') ? szTemp : "/tmp";
    sPattern += "/loomwright-package-XXXXXX";
    std::vector<char> vBuffer(sPattern.begin(), sPattern.end());
    vBuffer.push_back('\0');
    if (mkdtemp(vBuffer.data()) == nullptr)
        return false;
    sFolder = std::string(vBuffer.data()) + "/";
    return true;
}
} // namespace

PackageUnpack::PackageUnpack(std::string sArchive) : m_sArchive(std::move(sArchive)) {}

PackageUnpack::~PackageUnpack()
{
    // The token goes first and the folder last: only after the join is the worker no longer
    // writing into it.
    m_pAlive.reset();
    m_bStop = true;
    if (m_thread.joinable())
        m_thread.join();
    RemoveTree(m_sFolder);
}

void PackageUnpack::RemoveTree(const std::string& sFolder)
{
    if (!sFolder.empty())
        nftw(sFolder.c_str(), &RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

bool PackageUnpack::Start(Done fnDone)
{
    // A started thread stays joinable until the destructor, so an object unpacks once.
    if (m_thread.joinable() || !MakePrivateFolder(m_sFolder))
        return false;
    m_thread = std::thread(
        [this, fnDone = std::move(fnDone), wAlive = std::weak_ptr<bool>(m_pAlive), sFolder = m_sFolder]
        {
            std::string sTop;
            const EUnpack eOutcome = Unpack(sTop);
            if (m_bStop)
                return;
            MainThreadHop::Later(
                [fnDone, wAlive, eOutcome, sFolder, sTop]
                {
                    if (!wAlive.expired())
                        fnDone(eOutcome, sFolder, sTop);
                });
        });
    return true;
}

PackageUnpack::EUnpack PackageUnpack::Unpack(std::string& sTop) const
{
    ZipArchive zip;
    if (!zip.Open(m_sArchive))
        return EUP_OpenError;
    zip.SetSizeLimit(kLargestUnpacked);
    zip.SetStopFlag(&m_bStop);
    std::string sFirst;
    if (!zip.FirstEntryName(sFirst))
        return EUP_ReadError;
    if (!zip.ExtractAll(m_sFolder))
        return zip.Oversized() ? EUP_TooLarge : EUP_ReadError;
    // "night/info.xml" gives "night"; a name without a slash is taken whole, as find then returns
    // npos.
    sTop = sFirst.substr(0, sFirst.find('/'));
    return EUP_Done;
}
