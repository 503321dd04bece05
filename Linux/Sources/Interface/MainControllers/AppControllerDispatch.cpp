#include "AppController.h"
#include "DispatchTable.h"

#include "MainThreadHop.h"
#include "PluginsController.h"

void DispatchThroughTable(AppController& controller, const SDispatchTable& table, int iCode, void* pUserParam)
{
    // Compared as unsigned, so that negative codes fall outside as well.
    const unsigned uIndex = static_cast<unsigned>(iCode) - static_cast<unsigned>(table.iFirstCode);
    if (uIndex >= table.nCount)
        return;
    const SDispatchEntry& entry = table.pEntries[uIndex];
    if (entry.pfnHandler == nullptr)
        return;
    // The core reports on the main thread; a report from elsewhere is
    // carried over first, so that no widget is touched off it.
    if (MainThreadHop::IsMainThread())
        entry.pfnHandler(controller, pUserParam);
    else
        MainThreadHop::RunAndWait([&] { entry.pfnHandler(controller, pUserParam); });
}

void AppController::refreshInterfaceManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    DispatchThroughTable(*this, InterfaceCodesTable(), iUserParam, pUserParam);
}

void AppController::refreshEditorManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    DispatchThroughTable(*this, EditorCodesTable(), iUserParam, pUserParam);
}

void AppController::refreshSettingsManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    DispatchThroughTable(*this, SettingsCodesTable(), iUserParam, pUserParam);
}

void AppController::refreshReferenceManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    DispatchThroughTable(*this, ReferenceCodesTable(), iUserParam, pUserParam);
}

void AppController::refreshHelperManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    DispatchThroughTable(*this, HelperCodesTable(), iUserParam, pUserParam);
}

void AppController::refreshWebRenderManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    DispatchThroughTable(*this, WebRenderCodesTable(), iUserParam, pUserParam);
}

namespace
{
// The project codes that only show, select or report, and leave the managed
// files and their marks as they were: after them the quick search need not
// take the names of a large site again.
bool LeavesFilesAsTheyWere(int iCode)
{
    switch (iCode)
    {
    case 1: // the recent projects and files menus
    case 2:
    case 3:
    case 4: // progress and task-bar messages
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 178: // the editors' languages
    case 179:
    case 180:
    case 186: // showing and selecting files
    case 187:
    case 190:
    case 192:
    case 196:
    case 201: // the editor's background
    case 202:
        return true;
    default:
        return false;
    }
}
} // namespace

void AppController::refreshProjectManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    if (!LeavesFilesAsTheyWere(iUserParam))
        ++m_ulProjectCodeCount;
    DispatchThroughTable(*this, ProjectCodesTable(), iUserParam, pUserParam);
}

void AppController::refreshRemoteManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    DispatchThroughTable(*this, RemoteCodesTable(), iUserParam, pUserParam);
}

// Plug-in codes have no table: each goes to the plug-ins controller as sent.
void AppController::refreshPluginsManagerWithIUserParam(int iUserParam, void* pUserParam)
{
    if (!MainThreadHop::IsMainThread())
    {
        MainThreadHop::RunAndWait([&] { refreshPluginsManagerWithIUserParam(iUserParam, pUserParam); });
        return;
    }
    if (m_pPluginsController != nullptr)
        m_pPluginsController->refreshWithIUserParam(iUserParam, pUserParam);
}
