#include "WebEngineLoader.h"

#include "IWebEngine.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace
{
constexpr const char* kModuleName = "liblwweb.so";
constexpr const char* kEntryName = "lw_web_engine";

struct SState
{
    bool bTried = false;
    IWebEngine* pEngine = nullptr;
    std::string sError;
    std::thread preparation;
    std::atomic<bool> bPrepared{false};

    ~SState()
    {
        if (preparation.joinable())
            preparation.join();
    }
};

SState& State()
{
    static SState state;
    return state;
}

std::string ExecutableFolder()
{
    std::vector<char> vPath(4096);
    const ssize_t iLength = readlink("/proc/self/exe", vPath.data(), vPath.size() - 1);
    if (iLength <= 0)
        return ".";
    const std::string sPath(vPath.data(), static_cast<size_t>(iLength));
    const size_t iSlash = sPath.rfind('/');
    return iSlash == std::string::npos ? "." : sPath.substr(0, iSlash);
}

void Load(SState& state)
{
    const std::string sPath = WebEngineLoader::ModulePath();
    void* pModule = dlopen(sPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (pModule == nullptr)
    {
        const char* pWhy = dlerror();
        state.sError = "The web engine's module could not be loaded: " + std::string(pWhy != nullptr ? pWhy : sPath);
        return;
    }
    using Entry = IWebEngine* (*)();
    auto fnEntry = reinterpret_cast<Entry>(dlsym(pModule, kEntryName));
    state.pEngine = fnEntry != nullptr ? fnEntry() : nullptr;
    if (state.pEngine == nullptr)
        state.sError = "The web engine's module " + sPath + " offers no engine.";
}

// The engine's first page sets up the display's graphics, on the main
// thread: the GL driver it loads then, with its compiler, is the largest
// library the process ever takes in. Loaded here first, it is found in
// place; one driver file serves every device. Without it nothing is lost.
void LoadGraphicsDriver()
{
    dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
    void* pVendor = dlopen("libEGL_mesa.so.0", RTLD_NOW | RTLD_LOCAL);
    link_map* pMap = nullptr;
    if (pVendor == nullptr || dlinfo(pVendor, RTLD_DI_LINKMAP, &pMap) != 0 || pMap == nullptr)
        return;
    const std::string sVendor = pMap->l_name != nullptr ? pMap->l_name : "";
    const size_t uSlash = sVendor.rfind('/');
    if (uSlash != std::string::npos)
        dlopen((sVendor.substr(0, uSlash) + "/dri/swrast_dri.so").c_str(), RTLD_NOW | RTLD_LOCAL);
}
} // namespace

void WebEngineLoader::PrepareInBackground()
{
    SState& state = State();
    if (state.bTried || state.preparation.joinable())
        return;
    // Loaded for good: the module needs them and is never unloaded.
    state.preparation = std::thread([&state] {
        dlopen(LW_WEB_ENGINE_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
        LoadGraphicsDriver();
        state.bPrepared = true;
    });
}

bool WebEngineLoader::Preparing()
{
    const SState& state = State();
    return state.preparation.joinable() && !state.bPrepared;
}

IWebEngine* WebEngineLoader::Get()
{
    SState& state = State();
    if (state.preparation.joinable())
        state.preparation.join();
    if (!state.bTried)
    {
        state.bTried = true;
        Load(state);
    }
    return state.pEngine;
}

const std::string& WebEngineLoader::Error()
{
    return State().sError;
}

bool WebEngineLoader::IsLoaded()
{
    void* pModule = dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (pModule == nullptr)
        return false;
    dlclose(pModule);
    return true;
}

std::string WebEngineLoader::ModulePath()
{
    return ExecutableFolder() + "/" + kModuleName;
}

// Without a compositing manager, what the engine draws through its
// compositor is not painted again where another window or a menu covered it:
// the part stays blank once uncovered. Web views then draw without it, which
// the engine decides once, when it starts. Nor do they need the GL buffers
// the engine otherwise sets up for the window: starting the GL driver for
// them held the main thread over 100 ms as the first view was made. A user's
// own choice stands.
void WebEngineLoader::ChooseDrawing()
{
    if (Composited())
        return;
    setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 0);
    setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", 0);
}

// The toolkit takes Wayland first when it is there, and Wayland always
// composites. On X a compositing manager owns the screen's selection, which
// is what the toolkit itself asks; a display that cannot be reached is left
// to the toolkit to report.
bool WebEngineLoader::Composited()
{
    const char* szBackend = std::getenv("GDK_BACKEND");
    const bool bX11Asked = szBackend != nullptr && std::strncmp(szBackend, "x11", 3) == 0;
    if (std::getenv("WAYLAND_DISPLAY") != nullptr && !bX11Asked)
        return true;
    int iScreen = 0;
    xcb_connection_t* pConnection = xcb_connect(nullptr, &iScreen);
    bool bComposited = true;
    if (xcb_connection_has_error(pConnection) == 0)
    {
        const std::string sName = "_NET_WM_CM_S" + std::to_string(iScreen);
        xcb_intern_atom_reply_t* pAtom = xcb_intern_atom_reply(
            pConnection, xcb_intern_atom(pConnection, 0, static_cast<uint16_t>(sName.size()), sName.c_str()), nullptr);
        xcb_get_selection_owner_reply_t* pOwner =
            pAtom != nullptr
                ? xcb_get_selection_owner_reply(pConnection, xcb_get_selection_owner(pConnection, pAtom->atom), nullptr)
                : nullptr;
        bComposited = pOwner == nullptr || pOwner->owner != XCB_NONE;
        free(pOwner);
        free(pAtom);
    }
    xcb_disconnect(pConnection);
    return bComposited;
}
