/*
 * Runs a reference manager against an in-memory editor and project and logs what it reports. Its
 * editor queries and commands go to FakeEditorRequests, its project questions to ProjectStandIn,
 * and each refresh is flattened by ReadReport into one entry of vReports. The constructor does the
 * wiring; a test then picks a file with Show, sets bookmarks with ToggleAt and checks the outcome
 * through Codes, Rows or the public fields.
 */
#include "ReferenceFixture.h"

namespace
{
// Answers as the project binder does: true even for an unknown file, whose
// outputs stay as they were.
class ProjectStandIn : public ReferenceNeighbours
{
public:
    // Binds to the fixture's own members, so a change to iActiveEditorID or mFiles takes effect at
    // the next question.
    ProjectStandIn(ReferenceManager& manager, int& iActiveEditorID, std::map<int, ReferenceFixture::SFileFacts>& mFiles,
                   std::vector<int>& vShown)
        : m_manager(manager), m_iActiveEditorID(iActiveEditorID), m_mFiles(mFiles), m_vShown(vShown)
    {
    }
    bool GetActiveEditorID(int& iEditorID) override
    {
        iEditorID = m_iActiveEditorID;
        return true;
    }
    bool OnShowFile(int iInterfaceID, int iFileID, bool, bool) override
    {
        // Logs the request, then calls back into the manager that made it. Tracking is off while
        // the active file is set and is switched on again afterwards, whatever its state was
        // before.
        m_vShown.push_back(iFileID);
        m_manager.TrackChanges(false);
        m_manager.SetActiveFile(iInterfaceID, iFileID, false);
        m_manager.TrackChanges(true);
        return true;
    }
    bool IsFileLink(int iFileID, bool& bLink) override
    {
        // The count check keeps operator[] from adding an entry for an unknown file, which would
        // also make GetFileName succeed for it later.
        if (m_mFiles.count(iFileID) != 0)
            bLink = m_mFiles[iFileID].bLink;
        return true;
    }
    bool IsFileReference(int iFileID, bool& bReference) override
    {
        if (m_mFiles.count(iFileID) != 0)
            bReference = m_mFiles[iFileID].bReference;
        return true;
    }
    bool IsModifiedFile(int iFileID, bool& bModified) override
    {
        if (m_mFiles.count(iFileID) != 0)
            bModified = m_mFiles[iFileID].bModified;
        return true;
    }
    bool GetFileName(int iFileID, std::string& sPath) override
    {
        // Unlike the flag questions, this one fails for an unknown file and leaves sPath
        // untouched.
        if (m_mFiles.count(iFileID) == 0)
            return false;
        sPath = m_mFiles[iFileID].sPath;
        return true;
    }

private:
    ReferenceManager& m_manager;
    int& m_iActiveEditorID;
    std::map<int, ReferenceFixture::SFileFacts>& m_mFiles;
    std::vector<int>& m_vShown;
};

// The code alone decides what type pRecord is cast to, so each case has to match the record sent
// with that code. Values are copied out, so a report does not depend on the record's lifetime.
// Fields that a code does not carry keep their defaults, such as -1 for a row.
SReferenceReport ReadReport(ERM_RefreshCode eCode, const void* pRecord)
{
    SReferenceReport report;
    report.eCode = eCode;
    switch (eCode)
    {
    case ERM_ShowToolTip:
    {
        const auto* pTip = static_cast<const SToolTipInfo*>(pRecord);
        // A tooltip has no row or line of its own; its x and y are stored in those two fields.
        report.iRow = pTip->x;
        report.iLine = pTip->y;
        report.sText = pTip->sText;
        break;
    }
    case ERM_AddBookmark:
    {
        const auto* pAdd = static_cast<const SAddBookmark*>(pRecord);
        report.iFileID = pAdd->iFileID;
        report.iLine = pAdd->iLine;
        report.sText = pAdd->sComment;
        report.bLink = pAdd->bLink;
        report.bReference = pAdd->bReference;
        report.bModified = pAdd->bModified;
        break;
    }
    case ERM_DeleteBookmark:
    case ERM_SelectBookmark:
        report.iRow = *static_cast<const int*>(pRecord);
        break;
    case ERM_UpdateBookmark:
    {
        const auto* pUpdate = static_cast<const SUpdateBookmark*>(pRecord);
        report.iRow = pUpdate->iIndex;
        report.iFileID = pUpdate->iFileID;
        report.iLine = pUpdate->iLine;
        report.sText = pUpdate->sComment;
        break;
    }
    case ERM_UpdateBookmarkFileName:
    {
        const auto* pUpdate = static_cast<const SUpdateBookmarkFileName*>(pRecord);
        // One report can cover several rows here, so they go to lRows and iRow stays -1.
        report.lRows = pUpdate->lIndexes;
        report.sText = pUpdate->sName;
        break;
    }
    case ERM_UpdateBookmarkImage:
    {
        const auto* pUpdate = static_cast<const SUpdateBookmarkImage*>(pRecord);
        report.lRows = pUpdate->lIndexes;
        report.sText = pUpdate->sName;
        report.bLink = pUpdate->bLink;
        report.bReference = pUpdate->bReference;
        report.bModified = pUpdate->bModified;
        break;
    }
    // Other codes are logged by code alone and pRecord is not touched, so it may be null for them.
    default:
        break;
    }
    return report;
}
} // namespace

ReferenceFixture::ReferenceFixture()
{
    editor.mViews[0];
    editor.mViews[1];
    manager.SetNeighbours(std::unique_ptr<ReferenceNeighbours>(new ProjectStandIn(manager, iActiveEditorID, mFiles, vShownFiles)));
    manager.Init();
    // The callbacks are static, so they reach the fixture through the pointer passed last, which
    // comes back as pUser.
    manager.RegisterCallback(OnRefresh, OnEditorQuery, OnEditorCommand, OnInterfaceQuery, this);
}

bool ReferenceFixture::OnRefresh(void* pUser, ERM_RefreshCode eCode, void* pRecord)
{
    static_cast<ReferenceFixture*>(pUser)->vReports.push_back(ReadReport(eCode, pRecord));
    return true;
}

// Only the number is answered; the pointer output is left as it was.
bool ReferenceFixture::OnEditorQuery(void* pUser, EEM_TypeInfo eCode, void* pInput, void*&, int& iNumber)
{
    return static_cast<ReferenceFixture*>(pUser)->editor.Query(eCode, pInput, iNumber);
}

bool ReferenceFixture::OnEditorCommand(void* pUser, EEM_TypeInfo eCode, void* pInput, int iNumber)
{
    return static_cast<ReferenceFixture*>(pUser)->editor.Command(eCode, pInput, iNumber);
}

bool ReferenceFixture::OnInterfaceQuery(void* pUser, EIM_TypeInfo, int& iValue)
{
    // The answer is 0 for whatever is asked, so the count is the only trace of a query.
    ++static_cast<ReferenceFixture*>(pUser)->iInterfaceQueries;
    iValue = 0;
    return true;
}

void ReferenceFixture::Show(int iFileID)
{
    // Takes the same three steps as OnShowFile but does not add to vShownFiles, so that list holds
    // only the files the manager itself asked to show.
    manager.TrackChanges(false);
    manager.SetActiveFile(0, iFileID, false);
    manager.TrackChanges(true);
}

void ReferenceFixture::ToggleAt(int iLine)
{
    editor.mViews[iActiveEditorID].iCaretLine = iLine;
    manager.ToggleBookmarkClick();
}

std::vector<ERM_RefreshCode> ReferenceFixture::Codes() const
{
    std::vector<ERM_RefreshCode> vCodes;
    for (const SReferenceReport& report : vReports)
        vCodes.push_back(report.eCode);
    return vCodes;
}

std::vector<std::pair<int, int>> ReferenceFixture::Rows()
{
    std::list<SBookmarkLocation> lLocations;
    manager.GetBookmarkList(lLocations);
    std::vector<std::pair<int, int>> vRows;
    for (const SBookmarkLocation& location : lLocations)
        vRows.emplace_back(location.iFileID, location.pBookmark->iLine);
    return vRows;
}
