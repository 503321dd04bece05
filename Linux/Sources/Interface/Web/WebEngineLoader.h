#pragma once

#include <string>

class IWebEngine;

// Finds the web engine's module beside the program and loads it once, the
// first time a web view is needed.
class WebEngineLoader
{
public:
    // The engine; null when its module is missing or fails to load, and
    // Error() says why.
    static IWebEngine* Get();
    // Starts loading the engine's own libraries, the bulk of the module's,
    // on a worker: Get() then has only the module itself left to load.
    static void PrepareInBackground();
    // Whether a preparation is still under way, so that Get() would wait.
    static bool Preparing();
    static const std::string& Error();
    // Whether the module is in the process, without loading it.
    static bool IsLoaded();
    // Chooses how every web view of the program draws, through the
    // environment: called once, before the toolkit starts and with it the
    // process's other threads. It needs no toolkit.
    static void ChooseDrawing();
    // Whether the display the toolkit will take has a compositing manager.
    static bool Composited();
    static std::string ModulePath();
};
