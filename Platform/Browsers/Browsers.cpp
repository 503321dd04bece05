#include "Browsers.h"

std::vector<Browsers::SInstalledBrowser> Browsers::List()
{
    return {};
}

bool Browsers::OpenWith(const std::string&, const std::string&)
{
    return false;
}

std::string Browsers::FileUri(const std::string& sPath)
{
    return "file://" + sPath;
}

std::string Browsers::EscapeAddress(const std::string& sAddress)
{
    return sAddress;
}
