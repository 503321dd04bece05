/*
 * Gives a benchmark a uniquely named temporary folder that lives as long as its object, and fills
 * folders with empty pages.
 */
#include "BenchFolder.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
int RemoveEntry(const char* pPath, const struct stat*, int, struct FTW*)
{
    return remove(pPath);
}
} // namespace

BenchFolder::BenchFolder(const char* pszPrefix)
{
    std::string sPattern = std::string("/tmp/") + pszPrefix + "-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so sPattern holds the real path afterwards.
    if (mkdtemp(sPattern.data()) == nullptr)
    {
        std::perror("mkdtemp");
        std::abort();
    }
    m_sPath = sPattern + "/";
}

BenchFolder::~BenchFolder()
{
    // Depth first, since remove needs an empty folder; links are removed, not followed.
    nftw(m_sPath.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

void WriteEmptyPages(const std::string& sFolder, int iCount)
{
    // The name must end with "/", because page names are appended directly.
    mkdir(sFolder.c_str(), 0755);
    for (int i = 0; i < iCount; ++i)
        close(open((sFolder + "page" + std::to_string(i) + ".html").c_str(), O_CREAT | O_WRONLY, 0644));
}
