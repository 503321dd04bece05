#pragma once

#include <string>

// A fresh folder under /tmp, removed with everything in it at the end.
class BenchFolder
{
public:
    explicit BenchFolder(const char* pszPrefix);
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::string& Path() const { return m_sPath; } // ends with "/"

private:
    std::string m_sPath;
};

// Makes the folder and iCount empty pages in it, page0.html, page1.html, ...
void WriteEmptyPages(const std::string& sFolder, int iCount);
