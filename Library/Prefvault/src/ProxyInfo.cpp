/*
 * Holds the data of one proxy, sets and returns its fields together, and builds its address text.
 * A new record has id -1, and SetProxy leaves the id unchanged.
 */
#include "ProxyInfo.h"

#include "SettsBase.h"

ProxyInfo::ProxyInfo() : ProxyPort(0), IDProxy(-1) {}

void ProxyInfo::SetProxy(const std::string& sName, const std::string& sUrl, const std::string& sUser,
                         const std::string& sPassword, int iPort)
{
    ProxyName = sName;
    ProxyUrl = sUrl;
    ProxyUser = sUser;
    ProxyPass = sPassword;
    ProxyPort = iPort;
}

void ProxyInfo::GetProxy(std::string& rsName, std::string& rsUrl, std::string& rsUser, std::string& rsPassword, int& riPort) const
{
    rsName = ProxyName;
    rsUrl = ProxyUrl;
    rsUser = ProxyUser;
    rsPassword = ProxyPass;
    riPort = ProxyPort;
}

std::string ProxyInfo::GetProxyURL(bool) const
{
    // The argument is ignored, and neither user nor password appears: "localhost" with port 8080
    // gives "localhost:8080/".
    return ProxyUrl + ":" + IntToStr(ProxyPort) + "/";
}
