/*
 * Keeps the one call log that the recorders append to, and turns each argument into the text it is
 * logged as. The log and the known addresses are function-local statics, so they exist from first
 * use on, whatever order static objects are built in.
 */
#include "HostingRecorders.h"

#include <cstdio>

std::vector<std::string>& HostLog()
{
    static std::vector<std::string> vLog;
    return vLog;
}

std::string TakeHostLog()
{
    std::string joined;
    for (const std::string& line : HostLog())
        joined += (joined.empty() ? "" : "; ") + line;
    HostLog().clear();
    return joined;
}

SHostNames& HostNames()
{
    static SHostNames names;
    return names;
}

std::string HostArg(const void* pAddress)
{
    // Null is tested first: entries of HostNames() that are not set are null too and would match
    // it.
    if (pAddress == nullptr)
        return "null";
    if (pAddress == HostNames().pRecord)
        return "record";
    if (pAddress == HostNames().pMainWindow)
        return "main";
    if (pAddress == HostNames().pPanel)
        return "panel";
    return "other";
}

std::string HostArg(int iValue)
{
    return std::to_string(iValue);
}

std::string HostArg(bool bValue)
{
    return bValue ? "true" : "false";
}

std::string HostArg(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string HostArg(double dValue)
{
    char szText[32];
    snprintf(szText, sizeof(szText), "%g", dValue);
    return szText;
}

void HostRecord(const char* pszClass, const char* pszMethod, const std::string& argument)
{
    HostLog().push_back(std::string(pszClass) + "." + pszMethod + "(" + argument + ")");
}
