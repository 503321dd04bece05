/*
 * Turns each argument into an absolute, standardised path against an arbitrary current folder.
 * Standardising twice must change nothing, and a path that starts with a slash must have no empty
 * or dot component left. The option index must be -1 or lie within the arguments.
 */
#include "FuzzInput.h"
#include "LaunchArguments.h"

#include <string>

// Input: the current folder, then the arguments of lw, split at NUL bytes.
namespace
{
// Expects a leading slash, which it skips unchecked. A trailing slash fails too: in "/a/" the last
// part starts at index 3, the path's size, and is empty.
bool HasNoEmptyOrDotComponent(const std::string& sPath)
{
    if (sPath == "/")
        return true;
    size_t uStart = 1;
    while (uStart <= sPath.size())
    {
        size_t uEnd = sPath.find('/', uStart);
        if (uEnd == std::string::npos)
            uEnd = sPath.size();
        const std::string sPart = sPath.substr(uStart, uEnd - uStart);
        if (sPart.empty() || sPart == "." || sPart == "..")
            return false;
        uStart = uEnd + 1;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const std::string sFolder = input.TakeField();
    const std::vector<std::string> vArgs = input.TakeFields();
    const int iOption = LaunchArguments::FindOption(vArgs);
    LW_FUZZ_CHECK(iOption >= -1 && iOption < static_cast<int>(vArgs.size()));
    for (const std::string& sArg : vArgs)
    {
        const std::string sPath = LaunchArguments::Standardise(LaunchArguments::MakeAbsolute(sArg, sFolder));
        LW_FUZZ_CHECK(LaunchArguments::Standardise(sPath) == sPath);
        if (!sPath.empty() && sPath[0] == '/')
            LW_FUZZ_CHECK(HasNoEmptyOrDotComponent(sPath));
    }
    return 0;
}
