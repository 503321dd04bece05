#pragma once

// The plug-ins: their windows and the messages between them and the core.
class PluginsController
{
public:
    virtual ~PluginsController() = default;

    // Every report of the plug-ins manager, as the manager sent it.
    virtual void refreshWithIUserParam(int iUserParam, void* pUserParam);
};
