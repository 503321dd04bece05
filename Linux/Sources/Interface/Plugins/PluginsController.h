#pragma once

class MenuController;

// The plug-ins: their windows and the messages between them and the core.
class PluginsController
{
public:
    virtual ~PluginsController() = default;

    // Every report of the plug-ins manager, as the manager sent it.
    virtual void refreshWithIUserParam(int iUserParam, void* pUserParam);

    // The main menu, whose Plug-ins menu code 0 rebuilds. Not owned.
    MenuController* m_pMenuController = nullptr;
};
