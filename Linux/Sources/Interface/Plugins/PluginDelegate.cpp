/*
 * Passes a page's requests and the chosen file to PluginsBinder under the plug-in's number;
 * without a binder the answer is empty and the path is dropped.
 */
#include "PluginDelegate.h"

#include "PluginsBinder.h"

PluginDelegate::PluginDelegate(int iPluginID) : m_iPluginID(iPluginID) {}

std::string PluginDelegate::messageFromPlugin(const std::string& sRequest) const
{
    std::string sAnswer;
    if (PluginsBinder::HasInstance())
        PluginsBinder::GetThis()->GetMessageFromPlugin(m_iPluginID, sRequest, sAnswer);
    return sAnswer;
}

void PluginDelegate::panelValidateURL(const std::string& sPath) const
{
    if (PluginsBinder::HasInstance())
        PluginsBinder::GetThis()->OpenPanelResponseForPathDialog(m_iPluginID, m_iRequestID, sPath);
}
