/*
 * Answers WebKit's requests for the program's own address scheme, for attached views only. A
 * request for the current page is marked on a worker and finished later on the thread that asked;
 * other requests are answered at once. Both ways end in the same finishing step, which serves the
 * response or refuses it and keeps the counts. The worker shares with the rest just its job and a
 * running count under a mutex; the client map has no lock and belongs to the thread that handles
 * requests. Attach a view before it loads such an address, and detach it before its client goes.
 */
#include "SpecialProtocolHandler.h"

#include "HTMLParserLib/HTMLParser.h"
#include "SpecialProtocol.h"
#include "WebRenderManager.h"
#include "WebRenderNeighbours.h"

#include <webkit2/webkit2.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
// uAttach tells one attachment from any later one of a view at the same address.
struct SClient
{
    ISpecialProtocolClient* pClient = nullptr;
    bool bMainView = false;
    unsigned uAttach = 0;
};

// Raised before use, so real attachments start at 1 and 0 stays free to mean any attachment in
// ClientOf.
unsigned g_uAttachments = 0;

std::map<void*, SClient>& Clients()
{
    static std::map<void*, SClient> clients;
    return clients;
}

WebRenderNeighbours* g_pNeighbours = nullptr;
int g_iServed = 0;
int g_iRefused = 0;

WebRenderNeighbours& Neighbours()
{
    static WebRenderNeighbours binders;
    // The built-in object is used until SetNeighbours gives another, and again after it is given
    // null.
    return g_pNeighbours != nullptr ? *g_pNeighbours : binders;
}

void Refuse(WebKitURISchemeRequest* pRequest, int iCode, const char* pWhat)
{
    ++g_iRefused;
    GError* pError = g_error_new_literal(g_quark_from_static_string("lwpreview"), iCode, pWhat);
    webkit_uri_scheme_request_finish_error(pRequest, pError);
    g_error_free(pError);
}

void DeleteBody(gpointer pBody)
{
    delete static_cast<std::string*>(pBody);
}

GInputStream* StreamOf(SPreviewResponse& response, gint64& iLength)
{
    if (response.sDiskPath.empty())
    {
        // The stream owns the body: a page can be tens of megabytes.
        auto* pBody = new std::string(std::move(response.sBody));
        // Measured on the moved string, since response.sBody no longer holds the text. DeleteBody
        // frees it when the last user of the bytes lets go, which after the unref below is the
        // stream.
        iLength = static_cast<gint64>(pBody->size());
        GBytes* pBytes = g_bytes_new_with_free_func(pBody->data(), pBody->size(), DeleteBody, pBody);
        GInputStream* pStream = g_memory_input_stream_new_from_bytes(pBytes);
        g_bytes_unref(pBytes);
        return pStream;
    }
    GFile* pFile = g_file_new_for_path(response.sDiskPath.c_str());
    GFileInputStream* pStream = g_file_read(pFile, nullptr, nullptr);
    g_object_unref(pFile);
    // -1 tells WebKit that the length is not known; the file is read as it streams. A file that
    // cannot be opened gives null, which Finish turns into a 404.
    iLength = -1;
    return pStream != nullptr ? G_INPUT_STREAM(pStream) : nullptr;
}

void Finish(WebKitURISchemeRequest* pRequest, const SClient& client, SPreviewResponse& response)
{
    const gchar* pUri = webkit_uri_scheme_request_get_uri(pRequest);
    if (response.eAnswer != EPR_Served)
        return Refuse(pRequest, response.eAnswer == EPR_Refused ? 403 : 404, "Not served");
    gint64 iLength = -1;
    GInputStream* pStream = StreamOf(response, iLength);
    if (pStream == nullptr)
        return Refuse(pRequest, 404, "Not readable");
    std::string sType = response.sMimeType.empty() ? std::string("application/octet-stream") : response.sMimeType;
    if (!response.sCharset.empty())
        sType += "; charset=" + response.sCharset;
    ++g_iServed;
    std::string sPath;
    // The client hears just of addresses that map to a path, and before WebKit is given the
    // stream.
    if (SpecialProtocol::PathOfAddress(pUri, sPath))
        client.pClient->resourceServed(client.bMainView, sPath);
    webkit_uri_scheme_request_finish(pRequest, pStream, iLength, sType.c_str());
    g_object_unref(pStream);
}

// The client of a view; false once the view has gone, or when uAttach is
// given and the view's attachment is another one.
bool ClientOf(void* pView, SClient& client, unsigned uAttach = 0)
{
    auto it = Clients().find(pView);
    if (it == Clients().end() || it->second.pClient == nullptr || (uAttach != 0 && it->second.uAttach != uAttach))
        return false;
    // A copy, so the caller does not hold a pointer into the map while clients come and go.
    client = it->second;
    return true;
}

// The page is marked on a worker: a big page would hold the window for
// as long as its scan takes. The latest page asked for gives the source lines.
// The view is matched again by its attachment when the page is marked.
struct SPageJob
{
    WebKitURISchemeRequest* pRequest = nullptr;
    // Used as a key into the client map and not followed, because the view may be gone when the
    // worker is done.
    void* pView = nullptr;
    unsigned uAttach = 0;
    unsigned uNumber = 0;
    std::shared_ptr<const std::string> pSource;
    std::vector<int32_t> vLines;
    SPreviewResponse response;
};

unsigned g_uPageJobs = 0;
unsigned g_uIdsAdopted = 0;

// The jobs whose worker part is still running.
struct SRunningJobs
{
    std::mutex mutex;
    std::condition_variable ended;
    int iCount = 0;
};

SRunningJobs& RunningJobs()
{
    static SRunningJobs running;
    return running;
}

void DeletePageJob(gpointer pData)
{
    auto* pJob = static_cast<SPageJob*>(pData);
    // Gives back the reference ServePageLater took. The task calls this when it is freed, on the
    // refused path too.
    g_object_unref(pJob->pRequest);
    delete pJob;
}

void MarkPage(GTask* pTask, gpointer, gpointer pData, GCancellable*)
{
    auto* pJob = static_cast<SPageJob*>(pData);
    std::string sMarked;
    WebRenderManager::MarkPage(*pJob->pSource, sMarked, pJob->vLines);
    // Lets go of the source before the response is built, so a big page is not kept in memory
    // longer than needed.
    pJob->pSource.reset();
    pJob->response = SpecialProtocol::PageResponse(std::move(sMarked));
    g_task_return_boolean(pTask, TRUE);
    SRunningJobs& running = RunningJobs();
    std::lock_guard<std::mutex> lock(running.mutex);
    // Lowered last, when the worker has finished with the job, so a waiter that sees 0 knows that
    // no marking is still going on.
    --running.iCount;
    running.ended.notify_all();
}

void OnPageMarked(GObject*, GAsyncResult* pResult, gpointer)
{
    auto* pJob = static_cast<SPageJob*>(g_task_get_task_data(G_TASK(pResult)));
    // Jobs may end out of order. If job 2 ends before job 1, its lines are adopted and job 1's are
    // skipped, as 1 is not above 2; both pages are still answered.
    if (pJob->uNumber > g_uIdsAdopted)
    {
        g_uIdsAdopted = pJob->uNumber;
        Neighbours().AdoptCustomIds(pJob->vLines);
    }
    SClient client;
    // If attachment 3 asked and the view was closed, with another attached as 4 at the same
    // address, the numbers differ and the old request is refused.
    if (!ClientOf(pJob->pView, client, pJob->uAttach))
        return Refuse(pJob->pRequest, 403, "Not a preview view");
    Finish(pJob->pRequest, client, pJob->response);
}

bool ServePageLater(WebKitURISchemeRequest* pRequest, const SClient& client)
{
    auto* pJob = new SPageJob;
    // Without a source nothing has been taken over yet, so false lets OnRequest answer the same
    // request in the ordinary way.
    if (!Neighbours().GetCurrentHtmlSource(pJob->pSource) || pJob->pSource == nullptr)
    {
        delete pJob;
        return false;
    }
    // The answer comes after OnRequest has returned, so the job needs its own reference to the
    // request.
    pJob->pRequest = WEBKIT_URI_SCHEME_REQUEST(g_object_ref(pRequest));
    pJob->pView = webkit_uri_scheme_request_get_web_view(pRequest);
    pJob->uAttach = client.uAttach;
    pJob->uNumber = ++g_uPageJobs;
    {
        SRunningJobs& running = RunningJobs();
        std::lock_guard<std::mutex> lock(running.mutex);
        // Counted before the task starts: a wait begun right after this call must see the job, and
        // a quick worker must not lower the count first.
        ++running.iCount;
    }
    GTask* pTask = g_task_new(nullptr, nullptr, OnPageMarked, nullptr);
    g_task_set_task_data(pTask, pJob, DeletePageJob);
    g_task_run_in_thread(pTask, MarkPage);
    // The running task keeps its own reference, and it owns the job through DeletePageJob.
    // OnPageMarked is called back in the main context this task was made in.
    g_object_unref(pTask);
    return true;
}

void OnRequest(WebKitURISchemeRequest* pRequest, gpointer)
{
    SClient client;
    const gchar* pUri = webkit_uri_scheme_request_get_uri(pRequest);
    if (!ClientOf(webkit_uri_scheme_request_get_web_view(pRequest), client) || pUri == nullptr)
        return Refuse(pRequest, 403, "Not a preview view");
    const std::string sBasePath = client.pClient->servedBasePath();
    std::string sPage;
    if (SpecialProtocol::PageOfAddress(pUri, sBasePath, sPage) && ServePageLater(pRequest, client))
        return;
    SPreviewResponse response = SpecialProtocol::Serve(pUri, sBasePath, Neighbours());
    Finish(pRequest, client, response);
}
} // namespace

void SpecialProtocolHandler::Register()
{
    static bool bRegistered = false;
    if (bRegistered)
        return;
    bRegistered = true;
    WebKitWebContext* pContext = webkit_web_context_get_default();
    const char* pScheme = SpecialProtocol::Scheme().c_str();
    webkit_web_context_register_uri_scheme(pContext, pScheme, OnRequest, nullptr, nullptr);
    WebKitSecurityManager* pSecurity = webkit_web_context_get_security_manager(pContext);
    // Pages of other schemes may not show these addresses, while the next setting lets
    // cross-origin requests reach the scheme.
    webkit_security_manager_register_uri_scheme_as_display_isolated(pSecurity, pScheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(pSecurity, pScheme);
    // Every load fetches again, so unsaved text always reaches the page.
    webkit_web_context_set_cache_model(pContext, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
}

void SpecialProtocolHandler::Attach(void* pNativeView, ISpecialProtocolClient* pClient, bool bMainView)
{
    // Attaching a view again replaces its entry under a new number, so pages still being marked
    // for the earlier attachment are refused.
    if (pNativeView != nullptr)
        Clients()[pNativeView] = SClient{pClient, bMainView, ++g_uAttachments};
}

void SpecialProtocolHandler::Detach(void* pNativeView)
{
    Clients().erase(pNativeView);
}

void SpecialProtocolHandler::SetNeighbours(WebRenderNeighbours* pNeighbours)
{
    // The pointer is kept, not owned: the object must live until it is replaced or set back to
    // null.
    g_pNeighbours = pNeighbours;
}

void SpecialProtocolHandler::WaitForPageJobs()
{
    SRunningJobs& running = RunningJobs();
    std::unique_lock<std::mutex> lock(running.mutex);
    // Can block the thread that runs the event loop, since the workers lower the count themselves.
    // The callbacks that finish the requests are still to come when this returns.
    running.ended.wait(lock, [&] { return running.iCount == 0; });
}

int SpecialProtocolHandler::PageJobsRunning()
{
    SRunningJobs& running = RunningJobs();
    std::lock_guard<std::mutex> lock(running.mutex);
    return running.iCount;
}

int SpecialProtocolHandler::ServedCount()
{
    return g_iServed;
}

int SpecialProtocolHandler::RefusedCount()
{
    return g_iRefused;
}
