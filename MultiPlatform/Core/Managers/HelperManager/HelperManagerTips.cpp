// Daily tips: one tip per line of the tips file, read anew on every call.
#include "HelperManager.h"

#include <sys/stat.h>

#include <ctime>
#include <fstream>
#include <random>

std::vector<std::string> HelperManager::ReadTips()
{
    std::vector<std::string> vTips;
    std::string sPath;
    m_pNeighbours->GetDailyTipsFile(sPath);
    struct stat info;
    if (sPath.empty() || stat(sPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return vTips;
    std::ifstream file(sPath, std::ios::binary);
    std::string sLine;
    // A line break at the very end ends the last tip and starts none.
    while (std::getline(file, sLine))
        vTips.push_back(sLine);
    return vTips;
}

bool HelperManager::GetRandomDailyTip(std::string& sTip)
{
    const std::vector<std::string> vTips = ReadTips();
    if (vTips.empty())
    {
        m_uTipIndex = 0;
        sTip.clear();
        return false;
    }
    std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(clock()));
    m_uTipIndex = static_cast<uint32_t>(generator() % vTips.size());
    sTip = vTips[m_uTipIndex];
    return true;
}

bool HelperManager::GetNextDailyTip(std::string& sTip)
{
    const std::vector<std::string> vTips = ReadTips();
    m_uTipIndex = m_uTipIndex + 1u < vTips.size() ? m_uTipIndex + 1u : 0u;
    sTip = vTips.empty() ? std::string() : vTips[m_uTipIndex];
    return true;
}
