/*
 * Prepares settings databases for the tests by copying the shipped seed over any earlier copy and
 * running extra SQL on it, and reports file permissions as octal text.
 */
#include "SettingsFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

std::string SettingsTest::SeedWith(const std::string& sql, const std::string& name)
{
    std::string path = m_env.Root() + name;
    std::filesystem::copy_file(ShippedSeed(), path, std::filesystem::copy_options::overwrite_existing);
    SqlFile seed(path);
    EXPECT_TRUE(seed.Exec(sql)) << seed.LastError();
    return path;
}

void SettingsTest::MakeUserDb(const std::string& sql)
{
    std::filesystem::create_directories(CommonFolder());
    std::filesystem::copy_file(ShippedSeed(), DbPath(), std::filesystem::copy_options::overwrite_existing);
    // The copy takes over the seed's permissions, so the owner must be given write access before
    // the SQL runs.
    chmod(DbPath().c_str(), 0600);
    SqlFile db(DbPath());
    ASSERT_TRUE(db.Exec(sql)) << db.LastError();
}

std::string SettingsTest::Mode(const std::string& path)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return "none";
    char text[8];
    // The mask drops the file type bits, so mode 0600 gives "0600".
    snprintf(text, sizeof(text), "%04o", st.st_mode & 07777);
    return text;
}
