// The diagnostic dumps of the model on standard output.
#include "ProjectFixture.h"

#include <gtest/gtest.h>
#include <sys/time.h>

namespace
{
class DumpsTest : public ProjectTest
{
protected:
    DumpsTest()
    {
        m_iWindow = m_build.Window();
        m_iProject = m_build.Project(m_iWindow, "P");
        m_iFolderA = m_build.Folder(m_iProject, m_iProject, ENT_Project, "/w/a/");
        m_iFolderB = m_build.Folder(m_iProject, m_iFolderA, ENT_Folder, "/w/a/b/");
        m_iFileX = m_build.File(m_iProject, m_iFolderB, ENT_Folder, "/w/a/b/x.html");
        m_iFileY = m_build.File(m_iProject, m_iProject, ENT_Project, "/w/y.css");
    }

    int m_iWindow = -1;
    int m_iProject = -1;
    int m_iFolderA = -1;
    int m_iFolderB = -1;
    int m_iFileX = -1;
    int m_iFileY = -1;
};

// The expectation on the result does not leave the function when it fails, so the capture started
// before the call is still ended. Google Test allows one stdout capture at a time, and one left
// open would break the next.
std::string Captured(const std::function<bool()>& fnCall, bool bExpected)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(bExpected, fnCall());
    return testing::internal::GetCapturedStdout();
}

TEST_F(DumpsTest, TheTreeIsDrawnWithItsLines)
{
    const std::string sP = std::to_string(m_iProject), sA = std::to_string(m_iFolderA),
                      sB = std::to_string(m_iFolderB), sX = std::to_string(m_iFileX), sY = std::to_string(m_iFileY);
    // Each level indents by three spaces. The leftmost bar runs on beside a, b and x.html because
    // y.css still follows under the project, while a has no second child and leaves its column
    // blank below b. The two closing lists are flat: they also name x.html and b, which lie
    // deeper.
    const std::string sExpected = "NodeID: " + sP + " - NodeName: P - NodeType: 0\n"
                                  "|\n"
                                  " - NodeID: " + sA + " - NodeName: a - NodeType: 1\n"
                                  "|  |\n"
                                  "    - NodeID: " + sB + " - NodeName: b - NodeType: 1\n"
                                  "|     |\n"
                                  "       - NodeID: " + sX + " - NodeName: x.html - NodeType: 4\n"
                                  "|\n"
                                  " - NodeID: " + sY + " - NodeName: y.css - NodeType: 4\n"
                                  "\n"
                                  " Files in project " + sP + ": " + sX + ", " + sY + ", \n"
                                  " Folders in project " + sP + ": " + sA + ", " + sB + ", \n";
    EXPECT_EQ(sExpected, Captured([&] { return m_manager.TestProject(m_iProject); }, true));
    EXPECT_EQ("Project: 999 Not found.\n", Captured([&] { return m_manager.TestProject(999); }, false));
}

TEST_F(DumpsTest, ListsEndEveryIdWithASeparator)
{
    EXPECT_EQ(" Projects in interface " + std::to_string(m_iWindow) + ": " + std::to_string(m_iProject) + ", \n",
              Captured([&] { return m_manager.TestInterface(m_iWindow); }, true));
    EXPECT_EQ("Interface: 999 Not found.\n", Captured([&] { return m_manager.TestInterface(999); }, false));
    EXPECT_EQ("Interface: 999 Not found.\n", Captured([&] { return m_manager.TestOpenFiles(999); }, false));
    EXPECT_EQ(" Folders in Folder data: " + std::to_string(m_iFolderA) + ", " + std::to_string(m_iFolderB) + ", \n",
              Captured([&] { return m_manager.TestFolders(); }, true));
    // The entry goes straight into the window's list, so the dump can be checked without opening a
    // file in an editor.
    m_manager.FindInterface(m_iWindow)->lOpenFiles.push_back({m_iFileX, 3});
    EXPECT_EQ(" Open Files: \nFileID: " + std::to_string(m_iFileX) + " EditorID: 3\n\n",
              Captured([&] { return m_manager.TestOpenFiles(m_iWindow); }, true));
    const std::string sContents = Captured([&] { return m_manager.TestFilesContent(); }, true);
    const SFile* pX = m_manager.FindFile(m_iFileX);
    EXPECT_NE(std::string::npos, sContents.find("File ID: " + std::to_string(m_iFileX) + " -- File Content ID: " +
                                                std::to_string(pX->iFileContentID) + " -- File Name: /w/a/b/x.html\n"))
        << sContents;
    // Position 0 means that the heading starts the output and the first entry follows it directly.
    EXPECT_EQ(0u, sContents.find("Files Content in File data: \nFile Content ID: ")) << sContents;
}

TEST(TimevalDiff, GivesSecondsWithMicroseconds)
{
    const timeval a{5, 250000};
    const timeval b{3, 750000};
    // The result is first minus second: 5.25 - 3.75 = 1.5. The microseconds alone give -0.5 here,
    // which has to be taken from the 2 whole seconds.
    EXPECT_DOUBLE_EQ(1.5, ProjectManager::timeval_diff(&a, &b));
    EXPECT_DOUBLE_EQ(-1.5, ProjectManager::timeval_diff(&b, &a));
}

TEST(EmptyOrSpaces, OnlyTheCLibrarysWhiteSpace)
{
    EXPECT_TRUE(ProjectManager::IsEmptyOrSpaces(""));
    EXPECT_TRUE(ProjectManager::IsEmptyOrSpaces(" \t\n\v\f\r"));
    EXPECT_FALSE(ProjectManager::IsEmptyOrSpaces(" x"));
}
} // namespace
