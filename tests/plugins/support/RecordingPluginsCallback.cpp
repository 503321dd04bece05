/*
 * Logs what a plug-ins manager reports through its callback. The user parameter carries the
 * recorder, and each call appends the code with a typed copy of the record, so tests can read it
 * after the caller's own record is gone. The code chooses the record type, and Last must be asked
 * for that same type, or any_cast gives null.
 */
#include "RecordingPluginsCallback.h"

#include "PluginsRecords.h"

namespace
{
template <class TRecord> std::any CopyOf(void* pRecord)
{
    return pRecord == nullptr ? std::any() : std::any(*static_cast<TRecord*>(pRecord));
}

std::any CopyPluginsRecord(int iCode, void* pRecord)
{
    switch (iCode)
    {
    case EPLM_SetPluginsMenuItems:
        return CopyOf<SSetPluginsMenuItems>(pRecord);
    case EPLM_CreatePluginWindow:
        return CopyOf<SCreatePluginWindow>(pRecord);
    case EPLM_RemovePlugin:
        return CopyOf<int>(pRecord);
    case EPLM_ExecutePlugin:
        return CopyOf<SExecutePlugin>(pRecord);
    case EPLM_SendMessageToPlugin:
        return CopyOf<SPluginMessage>(pRecord);
    case EPLM_ShowPluginAlert:
        return CopyOf<SShowPluginAlert>(pRecord);
    case EPLM_ShowPluginsErrors:
        return CopyOf<SShowPluginsErrors>(pRecord);
    case EPLM_ShowPluginsManager:
        return CopyOf<SShowPluginsManager>(pRecord);
    case EPLM_AskForPathRequest:
        return CopyOf<SAskForPathRequest>(pRecord);
    default:
        // The code is still logged, but with an empty record, so Last gives null for it.
        return std::any();
    }
}
} // namespace

bool RecordingPluginsCallback::Callback(void* pUserParam, EPLM_RefreshCode eCode, void* pRecord)
{
    auto* pThis = static_cast<RecordingPluginsCallback*>(pUserParam);
    pThis->m_vCalls.push_back({eCode, CopyPluginsRecord(eCode, pRecord)});
    return true;
}

std::vector<int> RecordingPluginsCallback::Codes() const
{
    std::vector<int> vCodes;
    for (const SCall& call : m_vCalls)
        vCodes.push_back(call.iCode);
    return vCodes;
}
