#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// Gives a test its own HOME, XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR
// (folders under a fresh temporary root) and points LOOMWRIGHT_RESOURCES at the build's
// resources. Everything is put back and the root removed on destruction.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    const std::string& Root() const { return m_sRoot; }      // ends with "/"
    const std::string& Home() const { return m_sHome; }      // ends with "/"
    static std::string ResourcesFolder();                    // ends with "/"

    // Sets (or with nullopt unsets) a variable for the rest of the test.
    void SetVariable(const std::string& name, const std::optional<std::string>& value);

    // Writes a file below the root (parent folders made); returns its path.
    std::string WriteFile(const std::string& relative, const std::string& content);

private:
    std::string m_sRoot;
    std::string m_sHome;
    std::map<std::string, std::optional<std::string>> m_mSaved;
};

// Base fixture of every test that touches the user's folders.
class IsolatedTest : public ::testing::Test
{
protected:
    TestEnvironment m_env;
};

bool RemoveTree(const std::string& path);
std::string ReadFileText(const std::string& path);
// Whether anything stands at the path; a dangling link counts.
bool Exists(const std::string& path);
// Every path below the folder, relative, sorted; sub-folders are entered,
// links are not followed.
std::vector<std::string> FolderTree(const std::string& folder);
