/*
 * Checks which path a resource is loaded from: a saved file's own, or for a file with unsaved
 * edits that of a hidden copy beside it, named by the file's number. The codes show when copies
 * are written and removed.
 */
#include "PreviewFixture.h"

namespace
{
using Lines = std::vector<std::string>;

class TempCopiesTest : public PreviewTest
{
protected:
    TempCopiesTest() { ClearCodes(); }

    std::string CopyOf(const std::string& sPath, bool bExpected = true)
    {
        // A marker, so that the empty result for an outside path is seen to be written.
        std::string sResult = "-";
        EXPECT_EQ(bExpected, m_preview.GetTempPathForResource(sPath, sResult)) << sPath;
        return sResult;
    }
};

TEST_F(TempCopiesTest, SavedFileIsLoadedFromItselfAndOutsidePathsGetNothing)
{
    const int iSheet = FileWith("site/main.css", "a { }");
    EXPECT_EQ(PathOf(iSheet), CopyOf(PathOf(iSheet)));
    EXPECT_EQ("", CopyOf("/etc/passwd", false));
    EXPECT_TRUE(Codes().empty());
}

TEST_F(TempCopiesTest, ModifiedFileIsCopiedOncePerEditTimeAndTheCopiesGoAtDone)
{
    const int iSheet = FileWith("site/main.css", "a { }");
    const std::string sCopy = m_env.Root() + "site/." + std::to_string(iSheet);
    Edit(iSheet, "b { }");
    EXPECT_EQ(sCopy, CopyOf(PathOf(iSheet)));
    EXPECT_EQ(sCopy, CopyOf(PathOf(iSheet)));
    EXPECT_EQ(Lines({"19 " + PathOf(iSheet), "20 " + sCopy + " b { }"}), Codes());

    ClearCodes();
    // A new edit time rewrites the same copy, this time without code 19.
    Edit(iSheet, "c { }");
    EXPECT_EQ(sCopy, CopyOf(PathOf(iSheet)));
    EXPECT_EQ(Lines({"20 " + sCopy + " c { }"}), Codes());

    ClearCodes();
    m_preview.Done();
    EXPECT_EQ(Lines({"21 " + sCopy}), Codes());
}
} // namespace
