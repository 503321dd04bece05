/*
 * Finds options and turns source paths into absolute, tidy ones by working on the text alone,
 * without touching the file system. A caller joins a path to its folder first and standardises the
 * result, so that ".." in a relative path can climb into that folder.
 */
#include "LaunchArguments.h"

int LaunchArguments::FindOption(const std::vector<std::string>& vArgs)
{
    for (size_t i = 0; i < vArgs.size(); ++i)
    {
        if (!vArgs[i].empty() && vArgs[i][0] == '-')
            return static_cast<int>(i);
    }
    return -1;
}

std::string LaunchArguments::MakeAbsolute(const std::string& sPath, const std::string& sFolder)
{
    if (!sPath.empty() && sPath[0] == '/')
        return sPath;
    return sFolder + "/" + sPath;
}

std::string LaunchArguments::Standardise(const std::string& sPath)
{
    const bool bAbsolute = !sPath.empty() && sPath[0] == '/';
    std::vector<std::string> vParts;
    size_t iStart = 0;
    // A path ending in "/" gives one last empty part, which is skipped below.
    while (iStart <= sPath.size())
    {
        size_t iEnd = sPath.find('/', iStart);
        if (iEnd == std::string::npos)
            iEnd = sPath.size();
        const std::string sPart = sPath.substr(iStart, iEnd - iStart);
        iStart = iEnd + 1;
        if (sPart.empty() || sPart == ".")
            continue;
        // For "/a/../../b" the first ".." removes "a", the second is dropped at the root, and "/b"
        // remains. A relative "../../x" keeps both.
        if (sPart == ".." && !vParts.empty() && vParts.back() != "..")
            vParts.pop_back();
        else if (sPart != ".." || !bAbsolute)
            vParts.push_back(sPart);
    }
    std::string sOut = bAbsolute ? "/" : "";
    for (size_t i = 0; i < vParts.size(); ++i)
    {
        if (i > 0)
            sOut += "/";
        sOut += vParts[i];
    }
    // A relative path that cancels out, such as "a/..", becomes ".".
    return sOut.empty() ? std::string(".") : sOut;
}
