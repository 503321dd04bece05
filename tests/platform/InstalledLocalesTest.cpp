#include "Text/InstalledLocales.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace
{
// The languages of the locales the C library's own tool lists.
std::set<std::string> ListedLanguages()
{
    std::set<std::string> languages;
    FILE* pList = popen("locale -a", "r");
    if (pList == nullptr)
        return languages;
    char aLine[256];
    while (std::fgets(aLine, sizeof aLine, pList) != nullptr)
    {
        std::string sName(aLine);
        languages.insert(sName.substr(0, sName.find_first_of("_.@\n")));
    }
    pclose(pList);
    return languages;
}
} // namespace

TEST(InstalledLocalesTest, FindsTheLanguagesTheSystemListsAndNoOthers)
{
    const std::set<std::string> listed = ListedLanguages();
    ASSERT_FALSE(listed.empty()) << "locale -a lists nothing";
    // C and POSIX are built into the C library, listed whether or not a file holds them.
    for (const std::string& sLanguage : listed)
        if (sLanguage != "C" && sLanguage != "POSIX")
            EXPECT_TRUE(InstalledLocales::HasLanguage(sLanguage)) << sLanguage;
    for (const char* pszLanguage : {"en", "de", "fr", "zz", "e"})
        EXPECT_EQ(InstalledLocales::HasLanguage(pszLanguage), listed.count(pszLanguage) != 0) << pszLanguage;
}

TEST(InstalledLocalesTest, AnotherLocaleFolderIsTakenToHaveEveryLanguage)
{
    setenv("LOCPATH", "/nonexistent", 1);
    EXPECT_TRUE(InstalledLocales::HasLanguage("zz"));
    unsetenv("LOCPATH");
}
