/*
 * Answers requests for the preview's URI scheme on WebKit's default context. Attach files a native
 * view and its client in a map; OnRequest looks up the asking view there, lets SpecialProtocol
 * work out the answer, and finishes the request with a stream or an error. The map, the counters
 * and the neighbours pointer are statics without a lock, so calls belong on one thread. The map
 * holds bare pointers, so a view must be detached before its client dies.
 */
#include "SpecialProtocolHandler.h"

#include "SpecialProtocol.h"
#include "WebRenderNeighbours.h"

#include <webkit2/webkit2.h>

#include <cstring>
#include <map>

namespace
{
struct SClient
{
    ISpecialProtocolClient* pClient = nullptr;
    bool bMainView = false;
};

std::map<void*, SClient>& Clients()
{
    static std::map<void*, SClient> clients;
    return clients;
}

WebRenderNeighbours* g_pNeighbours = nullptr;
int g_iServed = 0;
int g_iRefused = 0;

// The local instance is made at the first call that finds no pointer set by SetNeighbours.
WebRenderNeighbours& Neighbours()
{
    static WebRenderNeighbours binders;
    return g_pNeighbours != nullptr ? *g_pNeighbours : binders;
}

void Refuse(WebKitURISchemeRequest* pRequest, int iCode, const char* pWhat)
{
    ++g_iRefused;
    GError* pError = g_error_new_literal(g_quark_from_static_string("lwpreview"), iCode, pWhat);
    webkit_uri_scheme_request_finish_error(pRequest, pError);
    g_error_free(pError);
}

// A body in memory is copied and its size reported; a disk file is streamed with length -1,
// meaning unknown to WebKit. Null means the file could not be opened.
GInputStream* StreamOf(SPreviewResponse& response, gint64& iLength)
{
    if (response.sDiskPath.empty())
    {
        iLength = static_cast<gint64>(response.sBody.size());
        // g_malloc(0) returns null, so the extra byte gives an empty body a real block too. The
        // stream frees it through g_free.
        void* pData = g_malloc(response.sBody.size() + 1);
        std::memcpy(pData, response.sBody.data(), response.sBody.size());
        return g_memory_input_stream_new_from_data(pData, static_cast<gssize>(response.sBody.size()), g_free);
    }
    GFile* pFile = g_file_new_for_path(response.sDiskPath.c_str());
    GFileInputStream* pStream = g_file_read(pFile, nullptr, nullptr);
    g_object_unref(pFile);
    iLength = -1;
    return pStream != nullptr ? G_INPUT_STREAM(pStream) : nullptr;
}

void OnRequest(WebKitURISchemeRequest* pRequest, gpointer)
{
    WebKitWebView* pView = webkit_uri_scheme_request_get_web_view(pRequest);
    auto it = Clients().find(pView);
    const gchar* pUri = webkit_uri_scheme_request_get_uri(pRequest);
    if (it == Clients().end() || it->second.pClient == nullptr || pUri == nullptr)
        return Refuse(pRequest, 403, "Not a preview view");
    // A copy, so the client and flag stay valid if the view is detached during the calls below.
    SClient client = it->second;
    SPreviewResponse response = SpecialProtocol::Serve(pUri, client.pClient->servedBasePath(), Neighbours());
    if (response.eAnswer != EPR_Served)
        return Refuse(pRequest, response.eAnswer == EPR_Refused ? 403 : 404, "Not served");
    gint64 iLength = -1;
    GInputStream* pStream = StreamOf(response, iLength);
    if (pStream == nullptr)
        return Refuse(pRequest, 404, "Not readable");
    std::string sType = response.sMimeType.empty() ? std::string("application/octet-stream") : response.sMimeType;
    // For example, "text/html" with charset "utf-8" becomes "text/html; charset=utf-8".
    if (!response.sCharset.empty())
        sType += "; charset=" + response.sCharset;
    ++g_iServed;
    std::string sPath;
    if (SpecialProtocol::PathOfAddress(pUri, sPath))
        client.pClient->resourceServed(client.bMainView, sPath);
    webkit_uri_scheme_request_finish(pRequest, pStream, iLength, sType.c_str());
    // WebKit holds its own reference by now; this drops the one StreamOf returned.
    g_object_unref(pStream);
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
    webkit_security_manager_register_uri_scheme_as_display_isolated(pSecurity, pScheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(pSecurity, pScheme);
    // Every load fetches again, so unsaved text always reaches the page.
    webkit_web_context_set_cache_model(pContext, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
}

void SpecialProtocolHandler::Attach(void* pNativeView, ISpecialProtocolClient* pClient, bool bMainView)
{
    // Attaching a view again replaces its client and flag.
    if (pNativeView != nullptr)
        Clients()[pNativeView] = SClient{pClient, bMainView};
}

void SpecialProtocolHandler::Detach(void* pNativeView)
{
    Clients().erase(pNativeView);
}

void SpecialProtocolHandler::SetNeighbours(WebRenderNeighbours* pNeighbours)
{
    g_pNeighbours = pNeighbours;
}

int SpecialProtocolHandler::ServedCount()
{
    return g_iServed;
}

int SpecialProtocolHandler::RefusedCount()
{
    return g_iRefused;
}
