#include "IdleTurn.h"
#include "MainThreadHop.h"
#include "ProjectManager.h"

namespace
{
// A turn adds items for about this long, then lets the loop answer.
constexpr std::chrono::milliseconds kOpeningTurn(8);
// The clock is read once per this many items.
constexpr unsigned kItemsPerClockRead = 32;
} // namespace

ProjectManager::EOpeningStep ProjectManager::AddOpeningEntries(SOpening& opening, const Clock::time_point* pDeadline)
{
    SAddFiles batch;
    EOpeningStep eStep = EOS_Added;
    for (unsigned uCount = 1;; ++uCount)
    {
        if (opening.uNext == opening.vTaken.size())
        {
            opening.vTaken.clear();
            opening.uNext = 0;
            const bool bEnded = opening.pLoad->Take(opening.vTaken);
            if (opening.vTaken.empty())
            {
                eStep = bEnded ? EOS_Added : EOS_Waiting;
                break;
            }
        }
        if (pDeadline != nullptr && uCount % kItemsPerClockRead == 0 && Clock::now() > *pDeadline)
        {
            eStep = EOS_Paused;
            break;
        }
        if (!AddOpeningEntry(opening, opening.vTaken[opening.uNext++], batch))
        {
            eStep = EOS_Failed;
            break;
        }
    }
    SendAddedFiles(batch);
    return eStep;
}

// As a scan on the spot adds them: a missing first-level item is marked, and
// a folder's files go out in batches, each sent before a subfolder's rows.
bool ProjectManager::AddOpeningEntry(SOpening& opening, const ProjectLoad::SEntry& entry, SAddFiles& batch)
{
    int iParentID = opening.iRootID;
    ENodeType eParentType = opening.eRootType;
    if (entry.eKind != ProjectLoad::EK_FirstLevel)
    {
        if (entry.iParentSlot < 0 || static_cast<size_t>(entry.iParentSlot) >= opening.vSlots.size())
            return false;
        iParentID = opening.vSlots[entry.iParentSlot].first;
        eParentType = opening.vSlots[entry.iParentSlot].second;
    }
    int iNodeID = -1;
    if (entry.eKind == ProjectLoad::EK_File)
    {
        if (!batch.vFiles.empty() && batch.vFiles.back().iParentID != iParentID)
            SendAddedFiles(batch);
        if (!AddFileInCore(opening.iInterfaceID, opening.iProjectID, iParentID, eParentType, entry.sPath, entry.sLinkPath,
                           entry.eType, false, false, iNodeID, true, &batch))
            return false;
        if (batch.vFiles.size() >= kFilesPerBatch)
            SendAddedFiles(batch);
        return true;
    }
    SendAddedFiles(batch);
    bool bAdded = false;
    if (entry.eKind == ProjectLoad::EK_Folder)
        bAdded = AddFolderInCore(opening.iInterfaceID, opening.iProjectID, iParentID, eParentType, entry.sPath,
                                 entry.sLinkPath, entry.eType, false, false, iNodeID);
    else if (entry.eKind == ProjectLoad::EK_FirstLevel && IsFileType(entry.eType))
        bAdded = AddFileInCore(opening.iInterfaceID, opening.iProjectID, iParentID, eParentType, entry.sPath,
                               entry.sLinkPath, entry.eType, false, false, iNodeID, entry.bExists) &&
                 (entry.bExists || SetFileValidField(opening.iInterfaceID, iNodeID, false));
    else if (entry.eKind == ProjectLoad::EK_FirstLevel)
        bAdded = AddFolderInCore(opening.iInterfaceID, opening.iProjectID, iParentID, eParentType, entry.sPath,
                                 entry.sLinkPath, entry.eType, false, false, iNodeID) &&
                 (entry.bExists || SetFolderValidField(opening.iInterfaceID, iNodeID, false));
    if (bAdded && ProjectLoad::MakesSlot(entry))
        opening.vSlots.emplace_back(iNodeID, entry.eType);
    return bAdded;
}

void ProjectManager::StartOpening(std::unique_ptr<SOpening> pOpening)
{
    pOpening->pLoad->StartWorker(LaterHere(&ProjectManager::PostOpeningsTurn));
    m_deqOpenings.push_back(std::move(pOpening));
    PostOpeningsTurn();
}

std::function<void()> ProjectManager::IfAlive(void (ProjectManager::*pfn)())
{
    std::weak_ptr<char> wToken = m_pTurnToken;
    return [this, wToken, pfn]
    {
        if (wToken.lock() != nullptr)
            (this->*pfn)();
    };
}

std::function<void()> ProjectManager::LaterHere(void (ProjectManager::*pfn)())
{
    return [fnCall = IfAlive(pfn)] { MainThreadHop::Later(fnCall); };
}

// One turn of work at a time, for a manager still alive when it comes.
void ProjectManager::PostTurn(bool& bPosted, void (ProjectManager::*pfnContinue)())
{
    if (bPosted)
        return;
    bPosted = true;
    IdleTurn::Post(IfAlive(pfnContinue));
}

void ProjectManager::PostOpeningsTurn()
{
    if (!m_deqOpenings.empty())
        PostTurn(m_bOpeningsTurnPosted, &ProjectManager::ContinueOpenings);
}

void ProjectManager::ContinueOpenings()
{
    m_bOpeningsTurnPosted = false;
    if (m_bAddingOpenings)
        return;
    const Clock::time_point deadline = Clock::now() + kOpeningTurn;
    while (!m_deqOpenings.empty())
    {
        m_bAddingOpenings = true;
        const EOpeningStep eStep = AddOpeningEntries(*m_deqOpenings.front(), &deadline);
        m_bAddingOpenings = false;
        if (eStep == EOS_Waiting)
            return;
        if (eStep == EOS_Paused)
        {
            PostOpeningsTurn();
            return;
        }
        EndFirstOpening(eStep == EOS_Added);
        if (!m_deqOpenings.empty() && Clock::now() > deadline)
        {
            PostOpeningsTurn();
            return;
        }
    }
    AfterOpenings();
}

void ProjectManager::FinishOpenings()
{
    if (m_bAddingOpenings || m_deqOpenings.empty())
        return;
    while (!m_deqOpenings.empty())
    {
        m_bAddingOpenings = true;
        m_deqOpenings.front()->pLoad->WaitForWalk();
        const EOpeningStep eStep = AddOpeningEntries(*m_deqOpenings.front(), nullptr);
        m_bAddingOpenings = false;
        EndFirstOpening(eStep == EOS_Added);
    }
    AfterOpenings();
}

// A load whose items could not all be added ends there, as the call that
// opened it would have returned false.
void ProjectManager::EndFirstOpening(bool bAdded)
{
    std::unique_ptr<SOpening> pOpening = std::move(m_deqOpenings.front());
    m_deqOpenings.pop_front();
    if (bAdded && FindProject(pOpening->iProjectID) != nullptr)
    {
        m_vWalked.push_back({pOpening->iProjectID, pOpening->pLoad->FirstLevel(), pOpening->pLoad->Mark(),
                             pOpening->pLoad->ItemCount()});
        EndProjectFileLoad(*pOpening);
    }
}

// The passes over a project just opened first walk it again on a worker:
// where the disk is as the opening found it, they look at its first level
// only, instead of at every item on the loop's thread.
void ProjectManager::AfterOpenings()
{
    if (!m_deqOpenings.empty())
        return;
    std::vector<SWalked> vWalked = std::move(m_vWalked);
    m_vWalked.clear();
    if (!m_bSyncAfterOpenings)
        return;
    m_bSyncAfterOpenings = false;
    if (!vWalked.empty() && PassesInTurns())
    {
        QueueRewalks(std::move(vWalked));
        return;
    }
    UpdateMissingItemsInProjectArea();
    UpdateNewItemsInProjectArea();
}

// The walk of a project taken out of the model stops, and its worker is
// joined, with the opening.
void ProjectManager::DropOpening(int iProjectID)
{
    if (m_bAddingOpenings)
        return;
    for (auto it = m_deqOpenings.begin(); it != m_deqOpenings.end(); ++it)
    {
        if ((*it)->iProjectID == iProjectID)
        {
            m_deqOpenings.erase(it);
            return;
        }
    }
}

bool ProjectManager::IsOpening(int iProjectID) const
{
    for (const auto& pOpening : m_deqOpenings)
    {
        if (pOpening->iProjectID == iProjectID)
            return true;
    }
    return false;
}
