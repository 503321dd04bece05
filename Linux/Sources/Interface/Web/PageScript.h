#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>

class wxWebView;
typedef struct _GCancellable GCancellable;

// The only way this folder runs script in a page: asynchronously, in order
// per view, straight through the web engine with a cancellable, so that an
// answer arriving after the view or this object is gone is dropped (wx's own
// asynchronous run would deliver it to the deleted view). Calls that need an
// answer continue with it; their continuation learns whether the view has
// loaded since.
class PageScript
{
public:
    // bCurrent: the view has not started another load since the call.
    using Continuation = std::function<void(bool bCurrent, bool bOk, const std::string& sAnswer)>;

    explicit PageScript(wxWebView* pView);
    ~PageScript();
    PageScript(const PageScript&) = delete;
    PageScript& operator=(const PageScript&) = delete;

    void Run(const std::string& sScript);
    void Ask(const std::string& sScript, Continuation then);
    // A load of the view started: later answers belong to the old page.
    void LoadStarted() { ++m_iGeneration; }
    // Changes with every load started: which page an event came from.
    long long Generation() const { return m_iGeneration; }
    // Calls sent and not answered yet, those without a continuation included.
    int Outstanding() const { return m_iOutstanding; }
    void Detach();

    // "name(a, b, …);" of already formatted arguments.
    static std::string Call(const std::string& sFunction, std::initializer_list<std::string> args);

    // The engine's answer for one call.
    void Finished(std::uintptr_t uId, bool bOk, const std::string& sAnswer);

private:
    // Tests hold an answer to queue work behind it.
    friend struct WebControllerProbe;

    struct SPending
    {
        long long iGeneration = 0;
        Continuation then;
    };

    void Send(const std::string& sScript, std::uintptr_t uId);

    void* m_pNativeView = nullptr;
    GCancellable* m_pCancellable = nullptr;
    long long m_iGeneration = 0;
    std::uintptr_t m_uNextId = 1;
    int m_iOutstanding = 0;
    std::map<std::uintptr_t, SPending> m_mPending;
};
