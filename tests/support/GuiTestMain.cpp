// main of the widget tests: GoogleTest answers --gtest_list_tests before any
// display is started, so test discovery works on a machine without one.
#include "GuiTest.h"
#include "PrivateDisplay.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <algorithm>

#include <chrono>
#include <cstdlib>
#include <thread>

// GTK and WebKit keep caches for the whole process that LeakSanitizer would
// report at exit; memory errors are still caught, uses of a returned
// function's locals too (see AsanOptions.cpp).
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0:detect_stack_use_after_return=1";
}

namespace
{
class GuiTestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};
}

wxIMPLEMENT_APP_NO_MAIN(GuiTestApp);

bool PumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        wxTheApp->Yield(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool DestroyAndWait(const std::vector<wxWindow*>& vWindows, int timeoutMs)
{
    std::vector<wxWeakRef<wxWindow>> vLeft(vWindows.begin(), vWindows.end());
    for (wxWindow* pWindow : vWindows)
        pWindow->Destroy();
    return PumpUntil([&] { return std::none_of(vLeft.begin(), vLeft.end(), [](const wxWeakRef<wxWindow>& p) { return p; }); },
                     timeoutMs);
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();

    // The toolkit reads the user's folders once, at its start: they are the
    // process's own, as is its display.
    TestEnvironment processFolders;
    PrivateDisplay display;
    if (display.Name().empty())
    {
        fprintf(stderr, "cannot start a display of our own: is Xvfb installed?\n");
        return 1;
    }
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("GDK_BACKEND", "x11", 1);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
    {
        fprintf(stderr, "cannot start wxWidgets on display %s\n", display.Name().c_str());
        return 1;
    }
    int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
