/*
 * Defines the curl.h functions the program calls and passes each on to libcurl, which is opened at
 * the first such call. A wrapper looks its target up once through CurlLibrary::Function, which
 * makes CurlLoad open the library, and keeps the pointer in a static of its own. When the library
 * or the function is missing, a wrapper does nothing or returns a failure value of its own type,
 * so the failure reaches callers in libcurl's terms.
 */
#include "CurlLibrary.h"

#include <curl/curl.h>

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace
{
// The run-time name with the ABI number, which must agree with the curl.h compiled against.
constexpr const char* kCurlLibraryName = "libcurl.so.4";

struct SCurlLoad
{
    void* pHandle = nullptr;
    std::string sError;
};

// Loaded once, whichever thread asks first; never unloaded.
SCurlLoad& CurlLoad()
{
    static SCurlLoad s_load;
    static std::once_flag s_once;
    // Threads that arrive during the load wait here, and a failed load is not tried again. Nothing
    // below changes s_load afterwards, so references to its error text stay valid.
    std::call_once(s_once, [] {
        // RTLD_NOW makes unresolved functions show up here and not in the middle of a transfer;
        // RTLD_LOCAL keeps the library's names out of the global scope, where the wrappers below
        // have the same names.
        s_load.pHandle = dlopen(kCurlLibraryName, RTLD_NOW | RTLD_LOCAL);
        if (s_load.pHandle == nullptr)
        {
            const char* pszWhy = dlerror();
            s_load.sError = std::string("The transfer library could not be loaded: ") + (pszWhy != nullptr ? pszWhy : kCurlLibraryName);
            std::fprintf(stderr, "loomwright: %s\n", s_load.sError.c_str());
        }
    });
    return s_load;
}

// The library's function with the type of the declaration in curl.h.
template <class TFunction>
TFunction* ResolveCurl(TFunction*, const char* pszName)
{
    return reinterpret_cast<TFunction*>(CurlLibrary::Function(pszName));
}

// The address of the wrapper serves only for its type. The static is set at the wrapper's first
// call, and a null result is kept too, so each use must test s_pfn.
#define LW_CURL(name) static auto* const s_pfn = ResolveCurl(&::name, #name)
} // namespace

void* CurlLibrary::Function(const char* pszName)
{
    SCurlLoad& load = CurlLoad();
    // Searching by handle finds the library's function, not the wrapper of the same name.
    return load.pHandle != nullptr ? dlsym(load.pHandle, pszName) : nullptr;
}

const std::string& CurlLibrary::Error()
{
    return CurlLoad().sError;
}

extern "C" {

CURLcode curl_global_init(long lFlags)
{
    LW_CURL(curl_global_init);
    return s_pfn != nullptr ? s_pfn(lFlags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init(void)
{
    LW_CURL(curl_easy_init);
    return s_pfn != nullptr ? s_pfn() : nullptr;
}

// The one argument after the option is of the type the option's number
// range names, as libcurl itself reads it.
CURLcode curl_easy_setopt(CURL* pCurl, CURLoption eOption, ...)
{
    using TSetopt = CURLcode (*)(CURL*, CURLoption, ...);
    static auto const s_pfn = reinterpret_cast<TSetopt>(CurlLibrary::Function("curl_easy_setopt"));
    if (s_pfn == nullptr)
        return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, eOption);
    CURLcode eResult;
    // The tests must stay in ascending order, as each range is bounded only from above.
    // CURLOPT_TIMEOUT_MS (155) is read as a long, CURLOPT_URL (10002) as a pointer and
    // CURLOPT_INFILESIZE_LARGE (30115) as a curl_off_t. Callers must pass exactly that type, such
    // as 1L and not 1.
    if (eOption < CURLOPTTYPE_OBJECTPOINT)
        eResult = s_pfn(pCurl, eOption, va_arg(args, long));
    else if (eOption < CURLOPTTYPE_FUNCTIONPOINT)
        eResult = s_pfn(pCurl, eOption, va_arg(args, void*));
    else if (eOption < CURLOPTTYPE_OFF_T)
        eResult = s_pfn(pCurl, eOption, va_arg(args, void (*)()));
    else if (eOption < CURLOPTTYPE_BLOB)
        eResult = s_pfn(pCurl, eOption, va_arg(args, curl_off_t));
    else
        eResult = s_pfn(pCurl, eOption, va_arg(args, void*));
    va_end(args);
    return eResult;
}

// Every piece of information is written through a pointer.
CURLcode curl_easy_getinfo(CURL* pCurl, CURLINFO eInfo, ...)
{
    using TGetinfo = CURLcode (*)(CURL*, CURLINFO, ...);
    static auto const s_pfn = reinterpret_cast<TGetinfo>(CurlLibrary::Function("curl_easy_getinfo"));
    if (s_pfn == nullptr)
        return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, eInfo);
    void* pOut = va_arg(args, void*);
    va_end(args);
    return s_pfn(pCurl, eInfo, pOut);
}

void curl_easy_cleanup(CURL* pCurl)
{
    LW_CURL(curl_easy_cleanup);
    // Without the library curl_easy_init gave null, so there is nothing to release.
    if (s_pfn != nullptr)
        s_pfn(pCurl);
}

void curl_easy_reset(CURL* pCurl)
{
    LW_CURL(curl_easy_reset);
    if (s_pfn != nullptr)
        s_pfn(pCurl);
}

const char* curl_easy_strerror(CURLcode eCode)
{
    LW_CURL(curl_easy_strerror);
    // Without the library the reason for the failed load stands in for the text; it lives in a
    // static string, so the pointer stays valid after the return.
    return s_pfn != nullptr ? s_pfn(eCode) : CurlLibrary::Error().c_str();
}

char* curl_easy_escape(CURL* pCurl, const char* pszText, int iLength)
{
    LW_CURL(curl_easy_escape);
    return s_pfn != nullptr ? s_pfn(pCurl, pszText, iLength) : nullptr;
}

char* curl_easy_unescape(CURL* pCurl, const char* pszText, int iLength, int* pOutLength)
{
    LW_CURL(curl_easy_unescape);
    return s_pfn != nullptr ? s_pfn(pCurl, pszText, iLength, pOutLength) : nullptr;
}

// Text from curl_easy_escape and curl_easy_unescape must come back here, so that the library that
// allocated it frees it.
void curl_free(void* p)
{
    LW_CURL(curl_free);
    if (s_pfn != nullptr)
        s_pfn(p);
}

time_t curl_getdate(const char* pszDate, const time_t* pUnused)
{
    LW_CURL(curl_getdate);
    // -1 is also libcurl's answer to a date it cannot read.
    return s_pfn != nullptr ? s_pfn(pszDate, pUnused) : -1;
}

curl_slist* curl_slist_append(curl_slist* pList, const char* pszText)
{
    LW_CURL(curl_slist_append);
    return s_pfn != nullptr ? s_pfn(pList, pszText) : nullptr;
}

void curl_slist_free_all(curl_slist* pList)
{
    LW_CURL(curl_slist_free_all);
    if (s_pfn != nullptr)
        s_pfn(pList);
}

CURLM* curl_multi_init(void)
{
    LW_CURL(curl_multi_init);
    return s_pfn != nullptr ? s_pfn() : nullptr;
}

CURLMcode curl_multi_add_handle(CURLM* pMulti, CURL* pCurl)
{
    LW_CURL(curl_multi_add_handle);
    return s_pfn != nullptr ? s_pfn(pMulti, pCurl) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_remove_handle(CURLM* pMulti, CURL* pCurl)
{
    LW_CURL(curl_multi_remove_handle);
    return s_pfn != nullptr ? s_pfn(pMulti, pCurl) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_fdset(CURLM* pMulti, fd_set* pRead, fd_set* pWrite, fd_set* pExcept, int* pMax)
{
    LW_CURL(curl_multi_fdset);
    // On failure here pMax keeps what the caller put there, so a caller that starts with -1 sees
    // no sockets.
    return s_pfn != nullptr ? s_pfn(pMulti, pRead, pWrite, pExcept, pMax) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_poll(CURLM* pMulti, curl_waitfd aExtra[], unsigned int uExtra, int iTimeoutMs, int* pCount)
{
    LW_CURL(curl_multi_poll);
    return s_pfn != nullptr ? s_pfn(pMulti, aExtra, uExtra, iTimeoutMs, pCount) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_wakeup(CURLM* pMulti)
{
    LW_CURL(curl_multi_wakeup);
    return s_pfn != nullptr ? s_pfn(pMulti) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_perform(CURLM* pMulti, int* pRunning)
{
    LW_CURL(curl_multi_perform);
    return s_pfn != nullptr ? s_pfn(pMulti, pRunning) : CURLM_INTERNAL_ERROR;
}

CURLMsg* curl_multi_info_read(CURLM* pMulti, int* pLeft)
{
    LW_CURL(curl_multi_info_read);
    // Null also means that no message is left, so a loop that reads until null ends.
    return s_pfn != nullptr ? s_pfn(pMulti, pLeft) : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM* pMulti)
{
    LW_CURL(curl_multi_cleanup);
    return s_pfn != nullptr ? s_pfn(pMulti) : CURLM_INTERNAL_ERROR;
}

} // extern "C"
