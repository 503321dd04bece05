#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Named by the program's own small part, so this file is compiled once for
// every replay program.
extern const char g_szFuzzTarget[];
extern const char g_szFuzzCorpus[];

namespace
{
std::vector<std::filesystem::path> CorpusFiles()
{
    std::vector<std::filesystem::path> vFiles;
    for (const auto& entry : std::filesystem::directory_iterator(g_szFuzzCorpus))
        if (entry.is_regular_file())
            vFiles.push_back(entry.path());
    std::sort(vFiles.begin(), vFiles.end());
    return vFiles;
}

// A crash ends the program: the last file named on stderr is the one.
class CorpusReplay : public ::testing::Test
{
    void TestBody() override
    {
        if (LLVMFuzzerInitialize)
        {
            int argc = 1;
            char name[] = "replay";
            char* args[] = {name, nullptr};
            char** argv = args;
            LLVMFuzzerInitialize(&argc, &argv);
        }
        const std::vector<std::filesystem::path> vFiles = CorpusFiles();
        ASSERT_FALSE(vFiles.empty()) << "no corpus in " << g_szFuzzCorpus;
        for (const std::filesystem::path& file : vFiles)
        {
            SCOPED_TRACE(file.string());
            std::fprintf(stderr, "replaying %s\n", file.c_str());
            std::ifstream in(file, std::ios::binary);
            const std::vector<char> vBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(vBytes.data()), vBytes.size()), 0);
        }
    }
};

// The suite is named after the target too: each program's suite is a CTest
// entry of its own name.
const std::string g_sSuite = std::string(g_szFuzzTarget) + "Corpus";
const ::testing::TestInfo* const g_pReplay = ::testing::RegisterTest(
    g_sSuite.c_str(), g_szFuzzTarget, nullptr, nullptr, __FILE__, __LINE__, []() -> ::testing::Test* { return new CorpusReplay(); });
} // namespace
