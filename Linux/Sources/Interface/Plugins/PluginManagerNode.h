/*
 * A plain record with usable defaults: nodeDataWithName sets the name alone and leaves the id at
 * -1 and the row enabled.
 */
#pragma once

#include <string>

// One row of the plug-in manager window.
struct PluginManagerNode
{
    static PluginManagerNode nodeDataWithName(const std::string& sName)
    {
        PluginManagerNode node;
        node.m_pName = sName;
        return node;
    }

    std::string m_pName;
    std::string m_pFilepath;
    std::string m_pDescription;
    int m_iPluginID = -1;
    bool m_bEnabled = true;
};
