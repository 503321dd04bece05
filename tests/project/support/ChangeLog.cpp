/*
 * Turns the records sent along with a manager's codes into text while the call is running, so
 * later comparisons do not touch the records again. The constructor registers Callback with the
 * log itself as user parameter; each call gets its text from Describe, stores the line and then
 * goes to the next callback. Lines picks from what was stored.
 */
#include "ChangeLog.h"

#include "RecentFile.h"
#include "RecentProject.h"
#include "SProjectCodeRecords.h"

#include <algorithm>

namespace
{
// The code alone decides which type pRecord is cast to, so each case must name the type sent with
// that code. pRecord must not be null; Callback checks this first. Codes without a case give an
// empty string.
std::string Describe(EPM_RefreshCode eCode, void* pRecord)
{
    using std::to_string;
    switch (eCode)
    {
    case EPM_DelProject:
    {
        auto* p = static_cast<SDelProject*>(pRecord);
        return "w" + to_string(p->iInterfaceID) + " p" + to_string(p->iProjectID);
    }
    case EPM_DelFolder:
    {
        auto* p = static_cast<SDelFolder*>(pRecord);
        return "w" + to_string(p->iInterfaceID) + " p" + to_string(p->iProjectID) + " f" + to_string(p->iFolderID) + " t" +
               to_string(p->nodeType);
    }
    case EPM_DelFile:
    {
        auto* p = static_cast<SDelFile*>(pRecord);
        return "w" + to_string(p->iInterfaceID) + " p" + to_string(p->iProjectID) + " f" + to_string(p->iFileID) + " t" +
               to_string(p->nodeType);
    }
    case EPM_RenameProject:
    {
        auto* p = static_cast<SRenameProject*>(pRecord);
        return "p" + to_string(p->iProjectID) + " " + p->sProjectName + " " + p->sProjectPath;
    }
    case EPM_RenameFolder:
    {
        auto* p = static_cast<SRenameFolder*>(pRecord);
        return "p" + to_string(p->iProjectID) + " f" + to_string(p->iFolderID) + " " + p->sPath;
    }
    case EPM_RenameFile:
    {
        auto* p = static_cast<SRenameFile*>(pRecord);
        return "p" + to_string(p->iProjectID) + " f" + to_string(p->iFileID) + " " + p->sPath;
    }
    case EPM_SetRecentProjects:
    {
        std::string sLine;
        // Two entries become "A /a | B /b". An entry adds at least its inner space, so the
        // separator is right even after one with empty fields.
        for (const RecentProject& entry : *static_cast<RecentProjectList*>(pRecord))
            sLine += (sLine.empty() ? "" : " | ") + entry.ProjectName + " " + entry.ProjectPath;
        return sLine;
    }
    case EPM_SetRecentFiles:
    {
        std::string sLine;
        for (const RecentFile& entry : *static_cast<RecentFileList*>(pRecord))
            sLine += (sLine.empty() ? "" : " | ") + entry.ToShow + " " + entry.ToOpen;
        return sLine;
    }
    default:
        return std::string();
    }
}
} // namespace

ChangeLog::ChangeLog(ProjectManager& manager, PFN_RefreshCallback<EPM_RefreshCode> pfnNext, void* pNextParam)
    : m_pfnNext(pfnNext), m_pNextParam(pNextParam)
{
    // The manager keeps a pointer to this object, so the log must stay alive and in place while
    // codes can still be sent.
    manager.RegisterCallback(&ChangeLog::Callback, this);
}

bool ChangeLog::Callback(void* pUserParam, EPM_RefreshCode eCode, void* pRecord)
{
    auto* pThis = static_cast<ChangeLog*>(pUserParam);
    std::string sLine = std::to_string(static_cast<int>(eCode));
    if (pRecord != nullptr)
    {
        // Empty for other codes and for an empty recent list; the line is then the bare number.
        std::string sRest = Describe(eCode, pRecord);
        if (!sRest.empty())
            sLine += " " + sRest;
    }
    // Stored before the next callback runs, so codes sent from inside it are logged after this
    // one. Without a next callback the answer is true.
    pThis->m_vLines.emplace_back(eCode, sLine);
    return pThis->m_pfnNext == nullptr || pThis->m_pfnNext(pThis->m_pNextParam, eCode, pRecord);
}

std::vector<std::string> ChangeLog::Lines(const std::vector<int>& vCodes) const
{
    std::vector<std::string> vLines;
    for (const auto& line : m_vLines)
    {
        // Lines keep the order they were logged in, whatever the order of vCodes.
        if (vCodes.empty() || std::find(vCodes.begin(), vCodes.end(), line.first) != vCodes.end())
            vLines.push_back(line.second);
    }
    return vLines;
}
