/*
 * Walks the first-level items and the folders below them, depth first, and passes what it finds to
 * a taker on another thread or to a later caller. WalkFolder filters each listing through
 * ScanEntry; Emit hashes, counts and buffers the entries in m_vFound, which only the walking
 * thread touches. HandOver moves that buffer under m_mutex into m_vWaiting, where Take collects
 * it. Folders are numbered in the order they are emitted, so a taker that counts the entries for
 * which MakesSlot is true arrives at the same slot numbers.
 */
#include "ProjectLoad.h"

#include <algorithm>

namespace
{
using Chain = std::vector<FileSystemHelper::FileIdentity>;

// Compares identities and not paths, so a folder reached again through a link is recognised under
// its other path.
bool ChainHolds(const Chain& vChain, const FileSystemHelper::FileIdentity& identity)
{
    return std::find(vChain.begin(), vChain.end(), identity) != vChain.end();
}

bool IsFolderNode(ENodeType eType)
{
    // Relies on the folder kinds standing together in ENodeType, from ENT_Folder to
    // ENT_FolderLink; MakesSlot tests the same range.
    return eType >= ENT_Folder && eType <= ENT_FolderLink;
}

// Entries go to the taker a listing at a time, or in runs of this many.
constexpr size_t kHandOverEntries = 512;

// FNV-1a, continued over the bytes of one value.
void MarkBytes(uint64_t& uMark, const void* pData, size_t uSize)
{
    // Read as unsigned: a signed byte above 0x7F would be sign-extended and flip the upper bits of
    // the mark.
    const auto* pByte = static_cast<const unsigned char*>(pData);
    for (size_t u = 0; u < uSize; ++u)
        uMark = (uMark ^ pByte[u]) * 1099511628211ull;
}

void MarkEntry(uint64_t& uMark, const ProjectLoad::SEntry& entry)
{
    // The lengths keep neighbouring texts apart: "ab" with "c" and "a" with "bc" are the same
    // bytes, but give 2, 1 and 1, 2. An array of ints has no padding, so hashing its raw bytes is
    // repeatable.
    const int aFields[] = {entry.eKind, entry.iParentSlot, entry.eType, entry.bExists ? 1 : 0,
                           static_cast<int>(entry.sPath.size()), static_cast<int>(entry.sLinkPath.size())};
    MarkBytes(uMark, aFields, sizeof(aFields));
    MarkBytes(uMark, entry.sPath.data(), entry.sPath.size());
    MarkBytes(uMark, entry.sLinkPath.data(), entry.sLinkPath.size());
}
} // namespace

// Folder paths get a closing "/". For a link, sPath is the target and sLinkPath the place of the
// link itself. When the answer is false, the item may be partly filled and must be dropped.
bool ProjectLoad::ScanEntry(FileSystemHelper& helper, const std::string& sFolder, const SFolderEntry& entry,
                            const Chain& vChain, SItem& item)
{
    const std::string sFullPath = sFolder + entry.sName;
    FileSystemHelper::FileIdentity identity;
    switch (entry.eKind)
    {
    case SFolderEntry::EFE_Folder:
        item.sPath = sFullPath + "/";
        item.eType = ENT_Folder;
        return helper.GetFileIdentity(item.sPath, identity) && !ChainHolds(vChain, identity);
    case SFolderEntry::EFE_Link:
    {
        std::string sTarget;
        bool bFolder = false;
        if (!helper.ReadLinkTarget(sFullPath, sTarget) || !helper.IsFolder(sTarget, bFolder))
            return false;
        if (!bFolder)
        {
            item.sPath = sTarget;
            item.sLinkPath = sFullPath;
            item.eType = ENT_FileLink;
            return true;
        }
        item.sPath = sTarget;
        FileSystemHelper::AddPathTerminator(item.sPath);
        item.sLinkPath = sFullPath + "/";
        item.eType = ENT_FolderLink;
        // The target's identity is tested, so a link back to a folder above it cannot make the
        // walk endless. The chain holds only the folders above, so two sibling links to one folder
        // are both kept.
        return helper.GetFileIdentity(item.sPath, identity) && !ChainHolds(vChain, identity);
    }
    default:
        item.sPath = sFullPath;
        item.eType = ENT_File;
        return true;
    }
}

ProjectLoad::ProjectLoad(std::vector<SItem> vFirstLevel, bool bMarkOnly)
    : m_vFirstLevel(std::move(vFirstLevel)), m_bMarkOnly(bMarkOnly)
{
    m_helper.Init();
}

ProjectLoad::~ProjectLoad()
{
    // The walk looks at the flag between entries, so the join may last as long as one listing. The
    // worker uses the members and must end before they go; m_fnMore may still be called meanwhile.
    m_bStop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void ProjectLoad::StartWorker(std::function<void()> fnMore)
{
    // Set before the thread starts, so the worker never sees it half written. An object serves one
    // walk: assigning over a running thread would end the program.
    m_fnMore = std::move(fnMore);
    m_thread = std::thread([this] { Walk(); });
}

void ProjectLoad::WalkHere()
{
    Walk();
}

bool ProjectLoad::Take(std::vector<SEntry>& vInto)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (vInto.empty())
        vInto.swap(m_vWaiting);
    else
        std::move(m_vWaiting.begin(), m_vWaiting.end(), std::back_inserter(vInto));
    m_vWaiting.clear();
    // Set under the same lock that emptied m_vWaiting, so no later batch can slip past the flag.
    // Each Take before the end sets it, even one that found entries.
    m_bTakerWaits = !m_bEnded;
    return m_bEnded;
}

void ProjectLoad::WaitForWalk()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_ended.wait(lock, [this] { return m_bEnded; });
}

bool ProjectLoad::WaitForWalkOrCount(size_t uCount)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Entries count once handed over, so the wake comes with the batch that reaches uCount. With
    // uCount 2000, a walk that ended at 1500 gives true.
    m_ended.wait(lock, [&] { return m_bEnded || m_uHandedOver >= uCount; });
    // A walk that ended while the caller was not yet running still found
    // as many as it found: the count decides, not the moment of waking.
    return m_bEnded && m_uHandedOver < uCount;
}

uint64_t ProjectLoad::Mark() const
{
    // Read without the lock, so the caller must first have seen the walk end, through WaitForWalk
    // or a Take that gave true.
    return m_uMark;
}

size_t ProjectLoad::ItemCount() const
{
    return m_uItems;
}

void ProjectLoad::Walk()
{
    for (const SItem& item : m_vFirstLevel)
    {
        SEntry entry;
        entry.eKind = EK_FirstLevel;
        entry.eType = item.eType;
        entry.bExists = m_helper.FileExists(item.sPath);
        entry.sPath = item.sPath;
        entry.sLinkPath = item.sLinkPath;
        // Asked before Emit, which takes the entry's contents away.
        const bool bWalk = MakesSlot(entry);
        Emit(std::move(entry));
        Chain vChain;
        // The number is taken before the children are walked: the first folder is 0, its first
        // subfolder 1. An item that is not on disk gets no number.
        if (bWalk && !WalkFolder(item.sPath, m_iNextSlot++, vChain))
        {
            // A stopped walk comes here too, but HandOver then drops the entry.
            SEntry failed;
            failed.eKind = EK_Failed;
            Emit(std::move(failed));
            break;
        }
        if (m_bStop)
            break;
    }
    // The rest goes over before m_bEnded is set, so a Take that gives true has left nothing
    // behind.
    HandOver();
    std::function<void()> fnMore;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bEnded = true;
        // A waiting taker is called even when nothing more was found, or it would never learn of
        // the end. The call is made after unlocking, so that it may call Take.
        if (m_bTakerWaits)
            fnMore = m_fnMore;
        m_bTakerWaits = false;
    }
    m_ended.notify_all();
    if (fnMore)
        fnMore();
}

// As a scan of the folder on the main thread would add its items: each
// subfolder's items right after the subfolder, before the folder's next one.
bool ProjectLoad::WalkFolder(const std::string& sPath, int iSlot, Chain& vChain)
{
    std::string sScanPath = sPath;
    FileSystemHelper::AddPathTerminator(sScanPath);
    std::vector<SFolderEntry> vEntries;
    if (!m_helper.ListFolder(sScanPath, vEntries))
        return false;
    FileSystemHelper::FileIdentity identity;
    // A folder without an identity is still walked but not pushed, so the pop below depends on
    // bPushed. The early returns skip the pop, as they end the whole walk.
    const bool bPushed = m_helper.GetFileIdentity(sScanPath, identity);
    if (bPushed)
        vChain.push_back(identity);
    for (const SFolderEntry& listed : vEntries)
    {
        if (m_bStop)
            return false;
        SItem item;
        if (!ScanEntry(m_helper, sScanPath, listed, vChain, item))
            continue;
        SEntry entry;
        entry.eKind = IsFolderNode(item.eType) ? EK_Folder : EK_File;
        entry.iParentSlot = iSlot;
        entry.eType = item.eType;
        entry.sPath = std::move(item.sPath);
        entry.sLinkPath = std::move(item.sLinkPath);
        const std::string sChild = entry.eKind == EK_Folder ? entry.sPath : std::string();
        Emit(std::move(entry));
        if (!sChild.empty() && !WalkFolder(sChild, m_iNextSlot++, vChain))
            return false;
    }
    if (bPushed)
        vChain.pop_back();
    // Hands over after each folder, so small folders reach the taker before kHandOverEntries have
    // gathered.
    HandOver();
    return true;
}

void ProjectLoad::Emit(SEntry entry)
{
    // Marked before the mark-only return, so both kinds of walk give the same mark for the same
    // entries.
    MarkEntry(m_uMark, entry);
    m_uItems += entry.eKind != EK_Failed ? 1 : 0;
    if (m_bMarkOnly)
        return;
    m_vFound.push_back(std::move(entry));
    if (m_vFound.size() >= kHandOverEntries)
        HandOver();
}

void ProjectLoad::HandOver()
{
    if (m_vFound.empty())
        return;
    std::function<void()> fnMore;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bStop)
        {
            m_vFound.clear();
            return;
        }
        m_uHandedOver += m_vFound.size();
        std::move(m_vFound.begin(), m_vFound.end(), std::back_inserter(m_vWaiting));
        if (m_bTakerWaits)
            fnMore = m_fnMore;
        // Cleared so that each Take brings at most one call, however many batches follow it.
        m_bTakerWaits = false;
    }
    m_ended.notify_all();
    m_vFound.clear();
    if (fnMore)
        fnMore();
}
