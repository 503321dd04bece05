#pragma once

#include "PluginsFixture.h"

#include <json/value.h>

#include <string>

// A started plug-ins manager that takes requests: builds them, sends them
// as a plug-in would and reads the answers.
class MessageTest : public PluginsTest
{
public:
    // A request with "api_version" 1; the parameters are raw JSON text, left
    // out when empty.
    static std::string Request(const std::string& sCommand, const std::string& sParameters = std::string(),
                               bool bSynchronous = true);

protected:
    // Installs one valid plug-in in the user's folder and gives its id.
    int InstallPlugin(const std::string& sName, const std::string& sManifest);
    int InstallPlugin(const std::string& sName);
    // The answer of the request, from the plug-in id.
    std::string Answer(const std::string& sRequest, int iPluginID = 0);
    // The answer parsed; null when it is empty.
    Json::Value Ask(const std::string& sRequest, int iPluginID = 0);
    // The text of the last pushed message; empty when none.
    std::string LastPushed() const;
};

Json::Value ParseJsonText(const std::string& sText);
