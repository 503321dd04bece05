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

namespace
{
std::vector<std::filesystem::path> CorpusFiles()
{
    std::vector<std::filesystem::path> vFiles;
    for (const auto& entry : std::filesystem::directory_iterator(LW_FUZZ_CORPUS))
        if (entry.is_regular_file())
            vFiles.push_back(entry.path());
    std::sort(vFiles.begin(), vFiles.end());
    return vFiles;
}
} // namespace

// A crash ends the program: the last file named on stderr is the one.
TEST(FuzzCorpus, LW_FUZZ_TARGET)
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
    ASSERT_FALSE(vFiles.empty()) << "no corpus in " << LW_FUZZ_CORPUS;
    for (const std::filesystem::path& file : vFiles)
    {
        SCOPED_TRACE(file.string());
        std::fprintf(stderr, "replaying %s\n", file.c_str());
        std::ifstream in(file, std::ios::binary);
        const std::vector<char> vBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(vBytes.data()), vBytes.size()), 0);
    }
}
