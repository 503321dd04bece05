#pragma once

#include <string>

// What a plug-in's page asks of the host, and the answer of its file panel.
class PluginDelegate
{
public:
    explicit PluginDelegate(int iPluginID);

    void setPluginTitle(const std::string& sTitle) { m_sPluginTitle = sTitle; }
    const std::string& pluginTitle() const { return m_sPluginTitle; }
    void senRequestId(int iRequestID) { m_iRequestID = iRequestID; }
    int requestId() const { return m_iRequestID; }
    int pluginID() const { return m_iPluginID; }

    // One request of the page, answered by the core; empty when the core is
    // not running or the request asks for no synchronous answer.
    std::string messageFromPlugin(const std::string& sRequest) const;
    // The file chosen in the panel of the last AskForPath request.
    void panelValidateURL(const std::string& sPath) const;

private:
    int m_iPluginID;
    std::string m_sPluginTitle;
    int m_iRequestID = -1;
};
