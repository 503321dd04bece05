#include "FuzzFile.h"
#include "FuzzInput.h"
#include "ZipArchive/ZipArchive.h"

#include <string>
#include <vector>
#include <sys/stat.h>

// The bytes of a package opened from outside: whatever they hold, nothing is
// written beside the extraction folder.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteInputFile("input.zip", data, size);
    const std::string root = FuzzEnvironment().Root();
    const std::string folder = root + "out/";
    // Beside the folder, the tree stays what it was before the first input.
    static const std::vector<std::string> s_vBefore = FolderTree(root);
    mkdir(folder.c_str(), 0700);
    ZipArchive zip;
    if (zip.Open(path))
    {
        std::string first;
        zip.FirstEntryName(first);
        zip.ExtractAll(folder);
    }
    RemoveTree(folder);
    LW_FUZZ_CHECK(FolderTree(root) == s_vBefore);
    return 0;
}
