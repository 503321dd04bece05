// Whether a page uses a resource, from the texts of the page and of the
// style sheets and scripts it links.
#include "ResourceUseFinder.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// Addresses are resolved against the folder of the page, /site/pages/, and not against the page's
// own name.
TEST(ResourceUseTest, AnAddressStandsForTheFileTheBrowserWouldRequest)
{
    struct SCase
    {
        const char* pAddress;
        const char* pPath; // nullptr: not a file of the disk
    };
    // In the second row the blanks around it go, then ?v=3#top, %20 becomes a space, and ../css/./
    // leads from /site/pages to /site/css. Surplus ".." steps stop at the root, a backslash counts
    // as a slash, and a file address may name localhost or no host. A lone fragment, an empty
    // address and an encoded zero byte name no file.
    const SCase aCases[] = {
        {"style.css", "/site/pages/style.css"},
        {"  ../css/./a%20b.css?v=3#top \n", "/site/css/a b.css"},
        {"/abs/x.css", "/abs/x.css"},
        {"sub\\x.css", "/site/pages/sub/x.css"},
        {"file:///etc/x.css", "/etc/x.css"},
        {"FILE://localhost/x.css", "/x.css"},
        {"../../../../up.css", "/up.css"},
        {"sub/", "/site/pages/sub/"},
        {"file://host/x.css", nullptr},
        {"//cdn.example/x.css", nullptr},
        {"http://example.com/x.css", nullptr},
        {"data:text/css,p{}", nullptr},
        {"#only", nullptr},
        {"", nullptr},
        {"a%00.css", nullptr},
    };
    for (const SCase& test : aCases)
    {
        std::string sPath = "stale";
        // A leftover value shows whether an accepted address really overwrites the path; for a
        // refused one the content of the path isn't checked.
        EXPECT_EQ(test.pPath != nullptr, ResourceUseFinder::LocalPath("/site/pages/index.html", test.pAddress, sPath))
            << test.pAddress;
        if (test.pPath != nullptr)
        {
            EXPECT_EQ(test.pPath, sPath) << test.pAddress;
        }
    }
}

// Stands in for the disk with a map of texts and counts the reads, so the tests can check both the
// answer and the work done for it.
class ResourceUseFinderTest : public ::testing::Test
{
protected:
    ResourceUseFinder::EUse Use(const std::string& sPage, const std::string& sResource = "/s/style.css")
    {
        // The finder is new for each call, so what it remembers of the files it read doesn't carry
        // over to the next page of a test.
        ResourceUseFinder finder(sResource,
                                 [this](const std::string& sPath, std::string& sText)
                                 {
                                     // Counted before the lookup, so asking again for a missing
                                     // file would show up as well.
                                     ++m_mReads[sPath];
                                     const auto found = m_mFiles.find(sPath);
                                     if (found == m_mFiles.end())
                                         return false;
                                     sText = found->second;
                                     return true;
                                 });
        ResourceUseFinder::EUse eUse = finder.UseOf("/s/page.html", sPage);
        // Asked again, it reads nothing new.
        const std::map<std::string, int> mBefore = m_mReads;
        // The second question has to be answered from what the finder remembers: same result, and
        // the counts unchanged, including those of files that were not found.
        EXPECT_EQ(eUse, finder.UseOf("/s/page.html", sPage));
        EXPECT_EQ(mBefore, m_mReads);
        return eUse;
    }

    std::map<std::string, std::string> m_mFiles;
    // Adds up over all calls of Use within one test, unlike the finder's own memory.
    std::map<std::string, int> m_mReads;
};

TEST_F(ResourceUseFinderTest, LinkedDirectlyOrThroughImportsOrNamedByTheScripts)
{
    // a.css reaches the sheet in three steps, and c.css resolves its import from its own folder,
    // /s/sub, back to /s/style.css. x.css and y.css import each other and must not loop forever.
    // In late.css the import follows a rule, where CSS ignores it.
    m_mFiles = {{"/s/a.css", "@import 'b.css';"},
                {"/s/b.css", "@import url(sub/c.css); p {}"},
                {"/s/sub/c.css", "@import '../style.css';"},
                {"/s/x.css", "@import 'y.css';"},
                {"/s/y.css", "@import 'x.css';"},
                {"/s/late.css", "p {} @import 'style.css';"},
                {"/s/loader.js", "load(\"./style.css\");"},
                {"/s/other.js", "load('mystyle.css'); load('style.css2'); load('style.cssx');"}};
    struct SCase
    {
        const char* pPage;
        ResourceUseFinder::EUse eUse;
    };
    // With base other/, ../style.css becomes /s/other/../style.css, which is the sheet; a base on
    // another host makes the same link foreign. A link written by a script counts as named, not
    // linked, since the page's own markup doesn't hold it. Names must match whole: mystyle.css,
    // style.css2 and old-style.css are other files. Plain text, an ordinary anchor and a commented
    // link count for nothing.
    const SCase aCases[] = {
        {"<link rel=stylesheet href=style.css>", ResourceUseFinder::EU_Linked},
        {"<link rel=stylesheet href=a.css>", ResourceUseFinder::EU_Linked},
        {"<style>@import \"a.css\";</style>", ResourceUseFinder::EU_Linked},
        {"<base href=\"other/\"><link rel=stylesheet href=\"../style.css\">", ResourceUseFinder::EU_Linked},
        {"<base href=\"http://example.com/s/\"><link rel=stylesheet href=\"style.css\">", ResourceUseFinder::EU_None},
        {"<link rel=stylesheet href=x.css><link rel=stylesheet href=late.css>", ResourceUseFinder::EU_None},
        {"<a href=style.css>sheet</a><!-- <link rel=stylesheet href=style.css> -->", ResourceUseFinder::EU_None},
        {"<script src=loader.js></script>", ResourceUseFinder::EU_NamedByScript},
        {"<script>document.write('<link rel=stylesheet href=style.css>');</script>", ResourceUseFinder::EU_NamedByScript},
        {"<script src=other.js></script><script>var s = 'old-style.css';</script>", ResourceUseFinder::EU_None},
        {"<script src=missing.js></script><link rel=stylesheet href=missing.css>", ResourceUseFinder::EU_None},
        {"<p>style.css</p>", ResourceUseFinder::EU_None},
    };
    for (const SCase& test : aCases)
        EXPECT_EQ(test.eUse, Use(test.pPage)) << test.pPage;
}

// Each followed file is read once for the whole scan, the page itself too
// when it links itself.
TEST_F(ResourceUseFinderTest, FollowedFilesAreReadOnceAndLoopsEnd)
{
    m_mFiles = {{"/s/page.html", "<link rel=stylesheet href=page.html>"},
                {"/s/x.css", "@import 'y.css';"},
                {"/s/y.css", "@import 'x.css'; @import 'z.css';"},
                {"/s/z.css", "@import 'style.css';"}};
    // The page is not the sheet and leads nowhere but to itself, so the search has to end with no
    // use found.
    EXPECT_EQ(ResourceUseFinder::EU_None, Use(m_mFiles["/s/page.html"]));
    // y.css leads first to x.css, which leads back to y.css. Meeting the loop must not settle the
    // answer for y.css, because its second import still reaches the sheet through z.css.
    EXPECT_EQ(ResourceUseFinder::EU_Linked, Use("<link rel=stylesheet href=y.css><link rel=stylesheet href=x.css>"));
    // The counts cover both pages above, each with its own finder, and still come to 1 because the
    // two pages follow different files.
    for (const auto& entry : m_mReads)
        EXPECT_EQ(1, entry.second) << entry.first;
}
} // namespace
