/*
 * Checks by tables of cases how sources are joined to a folder and tidied as text, and how the
 * arguments are scanned for an option.
 */
#include "LaunchArguments.h"

#include <gtest/gtest.h>

TEST(LaunchArgumentsTest, SourcesBecomeAbsoluteAndLexicallyStandard)
{
    struct SCase
    {
        const char* szArg;
        const char* szFolder;
        const char* szExpected;
    };
    // Relative sources start at the folder: "a/./b/" in "/home/me" ends as "/home/me/a/b". Steps
    // above the root stay at the root, and bytes that are not UTF-8 pass unchanged.
    const SCase aCases[] = {
        {"../site/index.html", "/home/me/docs", "/home/me/site/index.html"},
        {"a/./b/", "/home/me", "/home/me/a/b"},
        {"/..", "/home", "/"},
        {"/../../x", "/home", "/x"},
        {"//x", "/home", "/x"},
        {"/x/y/", "/home", "/x/y"},
        {"/a//b/../c/.", "/home", "/a/c"},
        {".", "/home/me", "/home/me"},
        {"..", "/", "/"},
        {"./-name", "/w", "/w/-name"},
        {"d\xe9j\xe0 vu/\xff", "/w", "/w/d\xe9j\xe0 vu/\xff"},
        {"link/../x", "/w", "/w/x"},
    };
    for (const SCase& rCase : aCases)
        EXPECT_EQ(LaunchArguments::Standardise(LaunchArguments::MakeAbsolute(rCase.szArg, rCase.szFolder)), rCase.szExpected)
            << rCase.szArg;
}

TEST(LaunchArgumentsTest, OptionScanFindsTheFirstDashOverEveryArgument)
{
    struct SCase
    {
        std::vector<std::string> vArgs;
        int iExpected;
    };
    // The index counts the program's name as 0. A lone "-" is an option, but "./-name" is not.
    const SCase aCases[] = {
        {{"lw"}, -1},      {{"lw", "a", "b"}, -1}, {{"lw", "a", "-x", "-h"}, 2},
        {{"-lw", "a"}, 0}, {{"lw", "", "-"}, 2},   {{"lw", "./-name"}, -1},
    };
    for (const SCase& rCase : aCases)
        EXPECT_EQ(LaunchArguments::FindOption(rCase.vArgs), rCase.iExpected);
}
