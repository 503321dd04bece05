/*
 * Turns a numeric code and an untyped record into calls on the running plug-ins, the menu and two
 * windows created on first use. refreshWithIUserParam picks the record's type from the code, and
 * the calls that follow find their plug-in by id in m_RunningPlugins, doing nothing for an unknown
 * one. The map owns the plug-ins, while the errors and manager windows are held by weak references
 * that become null once the frames are deleted. closeAll takes all of these down.
 */
#include "PluginsController.h"

#include "AlertSheet.h"
#include "EPLM_RefreshCode.h"
#include "MenuController.h"
#include "Plugin.h"
#include "PluginErrors.h"
#include "PluginsManagerDialog.h"
#include "PluginsRecords.h"

#include <wx/app.h>
#include <wx/frame.h>

PluginsController::PluginsController() = default;

PluginsController::~PluginsController()
{
    // The token goes first, so a call still queued by sendGetFileFromPlugin finds it expired and
    // leaves this object alone.
    m_pAlive.reset();
    m_RunningPlugins.clear();
}

// Records belong to the core for the call only: what is kept is copied.
void PluginsController::refreshWithIUserParam(int iUserParam, void* pUserParam)
{
    // This one test covers every case below, as they dereference the pointer without checking it
    // again.
    if (pUserParam == nullptr)
        return;
    // The pointer carries no type of its own: each code must arrive with exactly the record its
    // case casts to, or the cast reads the wrong memory.
    switch (iUserParam)
    {
    case EPLM_SetPluginsMenuItems:
        if (m_pMenuController != nullptr)
            m_pMenuController->setPluginsMenuItems(*static_cast<SSetPluginsMenuItems*>(pUserParam));
        break;
    case EPLM_CreatePluginWindow:
    {
        const auto& record = *static_cast<SCreatePluginWindow*>(pUserParam);
        createNewPlugin(record.iPluginID, record.sPagePath, record.bVisible, record.bModal, record.iPositionX,
                        record.iPositionY, record.iWidth, record.iHeight);
        break;
    }
    case EPLM_RemovePlugin:
        removePlugin(*static_cast<int*>(pUserParam));
        break;
    case EPLM_ExecutePlugin:
    {
        const auto& record = *static_cast<SExecutePlugin*>(pUserParam);
        executePlugin(record.iPluginID, record.sTitle);
        break;
    }
    case EPLM_SendMessageToPlugin:
    {
        const auto& record = *static_cast<SPluginMessage*>(pUserParam);
        sendMessageToPlugin(record.iPluginID, record.sMessage);
        break;
    }
    case EPLM_ShowPluginAlert:
        showPluginAlert(pUserParam);
        break;
    case EPLM_ShowPluginsErrors:
        showPluginErrorsDialog(*static_cast<SShowPluginsErrors*>(pUserParam));
        break;
    case EPLM_ShowPluginsManager:
        showPluginsManagerDialog(*static_cast<SShowPluginsManager*>(pUserParam));
        break;
    case EPLM_AskForPathRequest:
    {
        const auto& record = *static_cast<SAskForPathRequest*>(pUserParam);
        sendGetFileFromPlugin(record.iPluginID, record.iRequestID);
        break;
    }
    default:
        break;
    }
}

void PluginsController::createNewPlugin(int iID, const std::string& sPluginPath, bool bIsVisible, bool bIsModal,
                                        int iPosX, int iPosY, int iWidth, int iHeight)
{
    // A second request for a running id is ignored. Without this test the assignment below would
    // destroy the running plug-in and put a new one in its place.
    if (m_RunningPlugins.count(iID) != 0)
        return;
    m_RunningPlugins[iID] =
        std::make_unique<Plugin>(iID, sPluginPath, bIsVisible, bIsModal, iPosX, iPosY, iWidth, iHeight);
}

void PluginsController::removePlugin(int iID)
{
    auto it = m_RunningPlugins.find(iID);
    if (it == m_RunningPlugins.end())
        return;
    // Out of the map first, so nothing finds it while it goes.
    std::unique_ptr<Plugin> pPlugin = std::move(it->second);
    m_RunningPlugins.erase(it);
}

void PluginsController::executePlugin(int iID, const std::string& sTitle)
{
    if (Plugin* pPlugin = plugin(iID))
        pPlugin->execute(sTitle, m_pMainWindow);
}

void PluginsController::sendMessageToPlugin(int iID, const std::string& sJson)
{
    if (Plugin* pPlugin = plugin(iID))
        pPlugin->messageToPlugin(sJson);
}

// The plug-in is looked up again when the panel is due: it may be gone.
void PluginsController::sendGetFileFromPlugin(int iID, int iRequestID)
{
    if (plugin(iID) == nullptr)
        return;
    // The queued call holds only a weak reference, so it can tell whether the controller still
    // exists without keeping the token alive.
    std::weak_ptr<bool> alive = m_pAlive;
    // CallAfter runs the lambda from a later pass of the event loop. The ids are captured by value
    // because the core's record is gone by then.
    wxTheApp->CallAfter(
        [this, alive, iID, iRequestID]()
        {
            // This must come before any use of this, including the plugin() lookup.
            if (alive.expired())
                return;
            if (Plugin* pPlugin = plugin(iID))
                pPlugin->getFileFromPlugin(iRequestID, m_pMainWindow);
        });
}

void PluginsController::showPluginAlert(void* pUserParam)
{
    const auto& record = *static_cast<SShowPluginAlert*>(pUserParam);
    AlertSheet::begin(m_pMainWindow, AlertSheet::oneButtonTextsOf(record));
}

void PluginsController::showPluginErrorsDialog(const SShowPluginsErrors& record)
{
    // The reference is null before the first use and again after the frame was destroyed; in both
    // cases a new window is made. Otherwise the same one is filled again.
    if (m_pPluginErrors == nullptr)
        m_pPluginErrors = new PluginErrors();
    m_pPluginErrors->showWindow(m_pMainWindow);
    m_pPluginErrors->loadDialogInfo(record.vErrors);
}

void PluginsController::showPluginsManagerDialog(const SShowPluginsManager& record)
{
    if (m_pPluginsManagerDialog == nullptr)
        m_pPluginsManagerDialog = new PluginsManagerDialog();
    m_pPluginsManagerDialog->showWindow(m_pMainWindow);
    m_pPluginsManagerDialog->loadDialogInfo(record.vPlugins);
}

void PluginsController::closeAll()
{
    // Each removal invalidates the iterator to the erased entry, so the loop takes begin() afresh
    // until the map is empty.
    while (!m_RunningPlugins.empty())
        removePlugin(m_RunningPlugins.begin()->first);
    if (m_pPluginErrors != nullptr)
        m_pPluginErrors->Destroy();
    // An ordinary Close would only hide this frame, because HideOnClose vetoes it; Destroy does
    // not go through that handler.
    if (m_pPluginsManagerDialog != nullptr)
        m_pPluginsManagerDialog->Destroy();
}

// The pointer is borrowed from the map and is valid only until the id is removed, so callers look
// it up again rather than keep it.
Plugin* PluginsController::plugin(int iID) const
{
    auto it = m_RunningPlugins.find(iID);
    return it != m_RunningPlugins.end() ? it->second.get() : nullptr;
}
