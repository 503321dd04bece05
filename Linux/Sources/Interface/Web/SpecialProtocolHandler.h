#pragma once

#include <string>

class WebRenderNeighbours;

// What the preview scheme asks of the controller of the views it answers.
class ISpecialProtocolClient
{
public:
    virtual ~ISpecialProtocolClient() = default;
    virtual std::string servedBasePath() const = 0;
    // A resource answered for one of the client's views.
    virtual void resourceServed(bool bMainView, const std::string& sPath) = 0;
};

// Serves the preview's own scheme on the web engine's shared context, for
// the two preview views only: a request of any other view (the page scanner,
// the plug-in windows) gets an error. The scheme is display-isolated, so only
// its own pages load its addresses, and open to the page's own fetches.
class SpecialProtocolHandler
{
public:
    // Once per process, before the first web view is made (it starts the
    // engine's shared context); later calls do nothing.
    static void Register();
    // pNativeView: the view's WebKitWebView.
    static void Attach(void* pNativeView, ISpecialProtocolClient* pClient, bool bMainView);
    static void Detach(void* pNativeView);
    // The page server's view of the other managers; null for the binders.
    static void SetNeighbours(WebRenderNeighbours* pNeighbours);
    // Waits until no page is being marked on the thread pool: the program's
    // end leaves no such job running. How many are running.
    static void WaitForPageJobs();
    static int PageJobsRunning();
    // Requests answered and refused since start, for tests and diagnosis.
    static int ServedCount();
    static int RefusedCount();
};
