#include "Reveal/Reveal.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace
{
class RevealTest : public IsolatedTest
{
};
}

// Only an existing folder is handed to the desktop; anything else is refused
// here with a reason, so no other application is asked to open it.
TEST_F(RevealTest, OpenFolderRefusesWhatIsNotAnExistingFolder)
{
    const std::string file = m_env.WriteFile("templates/a.txt", "x");
    const std::string cases[] = {"", m_env.Root() + "missing", file};
    for (const std::string& path : cases)
    {
        std::string sError;
        EXPECT_FALSE(Reveal::OpenFolder(path, sError)) << path;
        EXPECT_FALSE(sError.empty()) << path;
    }
}
