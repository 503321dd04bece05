#pragma once

#include <string>

// One proxy server (a TProxies row).
class ProxyInfo
{
public:
    ProxyInfo();

    // The id is left as it is.
    void SetProxy(const std::string& sName, const std::string& sUrl, const std::string& sUser, const std::string& sPassword,
                  int iPort);
    void GetProxy(std::string& rsName, std::string& rsUrl, std::string& rsUser, std::string& rsPassword, int& riPort) const;
    // "host:port/". Credentials never go into the address, whatever the flag:
    // a caller that needs them passes ProxyUser and ProxyPass to the
    // transfer layer on their own.
    std::string GetProxyURL(bool bWithCredentials) const;

    std::string ProxyName;
    std::string ProxyUrl;
    std::string ProxyUser;
    std::string ProxyPass;
    int ProxyPort;
    int IDProxy;
};
