#pragma once

// The plug-ins: their windows and the messages between them and the core.
class PluginsController
{
public:
    virtual ~PluginsController() = default;
};
