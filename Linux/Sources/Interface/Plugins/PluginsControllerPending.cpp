#include "PluginsController.h"

#include "EPLM_RefreshCode.h"
#include "MenuController.h"

// Code 0 rebuilds the Plug-ins menu; the plug-ins' windows are not built yet
// and their codes do nothing.
void PluginsController::refreshWithIUserParam(int iUserParam, void* pUserParam)
{
    if (iUserParam == EPLM_SetPluginsMenuItems && pUserParam != nullptr && m_pMenuController != nullptr)
        m_pMenuController->setPluginsMenuItems(*static_cast<SSetPluginsMenuItems*>(pUserParam));
}
