#include "RecordingProjectCallback.h"

#include "SProjectCodeRecords.h"

#include <algorithm>
#include <cctype>

namespace
{
template <class TRecord> std::any CopyOf(void* pRecord)
{
    return pRecord == nullptr ? std::any() : std::any(*static_cast<TRecord*>(pRecord));
}

std::any CopyRecord(int iCode, void* pRecord)
{
    switch (iCode)
    {
    case EPM_FirstInterface:
        return CopyOf<SFirstInterfaceInfo>(pRecord);
    case EPM_SetRecentProjects:
        return CopyOf<RecentProjectList>(pRecord);
    case EPM_SetRecentFiles:
        return CopyOf<RecentFileList>(pRecord);
    case EPM_ImageQuestion:
        return CopyOf<SImageQuestion>(pRecord);
    case EPM_AddProject:
        return CopyOf<SAddProject>(pRecord);
    case EPM_AddFolder:
        return CopyOf<SAddFolder>(pRecord);
    case EPM_AddFile:
        return CopyOf<SAddFile>(pRecord);
    case EPM_ShowGenericAlert:
    case EPM_ShowProjectLoadFail:
    case EPM_ShowProjectIsCurrentlyInInterfaceLP:
        return CopyOf<SShowPlainAlert>(pRecord);
    case EPM_ChangeItemValidState:
        return CopyOf<SChangeItemValidState>(pRecord);
    case EPM_ChangeModifyState:
        return CopyOf<SChangeModifyState>(pRecord);
    case EPM_ShouldUpdateFilesFromFileSystem:
        return CopyOf<SShouldUpdateFilesFromFileSystem>(pRecord);
    case EPM_ShowSaveAsTemplateSaveProjectDialog:
    case EPM_Show_PSAT_ProjectNameIsEmpty:
    case EPM_Show_PSAT_NotValidProjectName:
    case EPM_Show_PSAT_ProjectNameExistsInFS:
        return CopyOf<SShowAlert>(pRecord);
    case EPM_ShowProjectSaveAsTemplateDialog:
        return CopyOf<SShowNameLocationDialog>(pRecord);
    case EPM_PSAT_AlertDone:
        return CopyOf<SInterfaceRequest>(pRecord);
    default:
        return std::any();
    }
}
} // namespace

bool RecordingProjectCallback::Callback(void* pUserParam, EPM_RefreshCode eCode, void* pRecord)
{
    auto* pThis = static_cast<RecordingProjectCallback*>(pUserParam);
    if (eCode == EPM_ImageQuestion && pRecord != nullptr)
    {
        auto* pQuestion = static_cast<SImageQuestion*>(pRecord);
        pQuestion->bImage = pThis->IsImagePath(pQuestion->sPath);
    }
    pThis->Record(eCode, pRecord);
    return true;
}

void RecordingProjectCallback::Record(int iCode, void* pRecord)
{
    m_vCalls.push_back({iCode, pRecord != nullptr, CopyRecord(iCode, pRecord)});
}

bool RecordingProjectCallback::IsImagePath(const std::string& sPath) const
{
    std::string sName = sPath.substr(sPath.rfind('/') + 1);
    size_t uDot = sName.rfind('.');
    if (uDot == std::string::npos)
        return false;
    std::string sExtension = sName.substr(uDot + 1);
    std::transform(sExtension.begin(), sExtension.end(), sExtension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string sKnown : m_sImageExtensions)
    {
        std::transform(sKnown.begin(), sKnown.end(), sKnown.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (sKnown == sExtension)
            return true;
    }
    return false;
}

std::vector<int> RecordingProjectCallback::Codes() const
{
    std::vector<int> vCodes;
    for (const SCall& call : m_vCalls)
        vCodes.push_back(call.iCode);
    return vCodes;
}

size_t RecordingProjectCallback::Count(int iCode) const
{
    return static_cast<size_t>(
        std::count_if(m_vCalls.begin(), m_vCalls.end(), [iCode](const SCall& call) { return call.iCode == iCode; }));
}
