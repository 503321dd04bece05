#include "FuzzFile.h"
#include "FuzzInput.h"
#include "ProjectHost.h"

#include <string>

// The bytes as a project file, in a site folder with a few real items.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TestEnvironment& env = FuzzEnvironment();
    env.WriteFile("site/index.html", "<html></html>");
    env.WriteFile("site/css/style.css", "p{}");
    env.WriteFile("shared/logo.txt", "x");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string sPath = WriteInputFile("site/Site.lwproj", data, size);
    const std::string sFirst = SProjectHost().LoadAndSave(sPath);
    if (sFirst.empty())
        return 0;
    const std::string sSecond = SProjectHost().LoadAndSave(sPath);
    LW_FUZZ_CHECK(sFirst == sSecond);
    return 0;
}
