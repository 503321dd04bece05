#include "FuzzFile.h"
#include "FuzzInput.h"
#include "Vim2Sci.h"

#include <cctype>

// The bytes as a Vim colour scheme file.
namespace
{
// Six digits, or a shorter run handed on as the file wrote it; empty is none.
bool IsColour(const std::string& sColour)
{
    if (sColour.size() > 6)
        return false;
    for (char c : sColour)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Vim2Sci* pReader = [] {
        static Vim2Sci reader;
        reader.Init();
        return &reader;
    }();
    pReader->Parse(WriteInputFile("scheme.vim", data, size));
    std::map<int, std::vector<std::string>> mScheme;
    pReader->GetColorScheme(mScheme);
    // Keys 1 to 18, and 0, the slot links to unknown groups share.
    for (int iKey = 1; iKey <= 18; ++iKey)
        LW_FUZZ_CHECK(mScheme.count(iKey) == 1);
    for (const auto& [iKey, vPair] : mScheme)
    {
        LW_FUZZ_CHECK(iKey >= 0 && iKey <= 18 && vPair.size() == 2);
        LW_FUZZ_CHECK(IsColour(vPair[0]) && IsColour(vPair[1]));
    }
    return 0;
}
