#include "InstalledLocales.h"

#include <dirent.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace
{
const char* const kLocaleFolder = "/usr/lib/locale";
const char* const kLocaleArchive = "/usr/lib/locale/locale-archive";
const uint32_t kLocaleArchiveMagic = 0xde020109;

// A locale's name is its language, then a territory, a code set or a
// modifier: en, en_GB, en.UTF-8, en@euro.
bool OfLocaleLanguage(const std::string& sName, const std::string& sLanguage)
{
    if (sName.compare(0, sLanguage.size(), sLanguage) != 0)
        return false;
    return sName.size() == sLanguage.size() || sName[sLanguage.size()] == '_' || sName[sLanguage.size()] == '.' ||
           sName[sLanguage.size()] == '@';
}

uint32_t LocaleWord(const std::vector<char>& vData, size_t uAt)
{
    uint32_t uValue = 0;
    for (size_t i = 0; i < 4; ++i)
        uValue |= static_cast<uint32_t>(static_cast<unsigned char>(vData[uAt + i])) << (8 * i);
    return uValue;
}

// The archive's header gives its table of names; a used entry of it
// (hash, offset of the name, offset of the locale) has a locale. -1 when
// the file is there but not an archive this reads.
int LocaleArchiveHasLanguage(const std::string& sLanguage)
{
    std::ifstream in(kLocaleArchive, std::ios::binary);
    if (!in)
        return 0;
    std::vector<char> vHeader(20);
    if (!in.read(vHeader.data(), static_cast<std::streamsize>(vHeader.size())) || LocaleWord(vHeader, 0) != kLocaleArchiveMagic)
        return -1;
    const uint32_t uTable = LocaleWord(vHeader, 8);
    const uint32_t uEntries = LocaleWord(vHeader, 16);
    std::vector<char> vTable(static_cast<size_t>(uEntries) * 12);
    in.seekg(uTable);
    if (!in.read(vTable.data(), static_cast<std::streamsize>(vTable.size())))
        return -1;
    for (uint32_t i = 0; i < uEntries; ++i)
    {
        if (LocaleWord(vTable, i * 12 + 8) == 0)
            continue;
        in.seekg(LocaleWord(vTable, i * 12 + 4));
        std::string sName;
        std::getline(in, sName, '\0');
        if (!in)
            return -1;
        if (OfLocaleLanguage(sName, sLanguage))
            return 1;
    }
    return 0;
}

bool LocaleFolderHasLanguage(const std::string& sLanguage)
{
    DIR* pDir = opendir(kLocaleFolder);
    if (pDir == nullptr)
        return false;
    bool bFound = false;
    while (dirent* pEntry = readdir(pDir))
        bFound = bFound || OfLocaleLanguage(pEntry->d_name, sLanguage);
    closedir(pDir);
    return bFound;
}
} // namespace

bool InstalledLocales::HasLanguage(const std::string& sLanguage)
{
    if (std::getenv("LOCPATH") != nullptr)
        return true;
    const int iArchive = LocaleArchiveHasLanguage(sLanguage);
    return iArchive != 0 || LocaleFolderHasLanguage(sLanguage);
}
