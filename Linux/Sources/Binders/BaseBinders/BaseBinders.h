#pragma once

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <string>

// Base of every binder. A binder is a process-wide singleton that owns one
// manager and forwards the interface's requests to it.
//
// The callback statics may run on worker threads while the main thread
// releases binders. A static holds the lifetime lock shared while it uses a
// target binder; ReleaseInstance takes it exclusively to detach the instance,
// which it then deletes outside the lock. Per the hop's deadlock rule,
// release binders that workers may reach only after the hop is closed.
class BaseBinders
{
public:
    BaseBinders();
    virtual ~BaseBinders();
    BaseBinders(const BaseBinders&) = delete;
    BaseBinders& operator=(const BaseBinders&) = delete;

    virtual bool Init() = 0;
    virtual bool InitPreInterface() = 0;
    virtual bool InitPostInterface() = 0;
    virtual void Done() = 0;
    virtual bool Clear() = 0;

    std::string GetLastError() const { return m_sLastError; }

    static std::shared_mutex& LifetimeLock();

    // Runs call(binder) when the binder exists; nothing when it is absent.
    template <class TBinder, class TCall> static void WithBinder(TCall call)
    {
        std::shared_lock<std::shared_mutex> lock(LifetimeLock());
        if (TBinder::HasInstance())
            call(*TBinder::GetThis());
    }

protected:
    // Stops the process in every build type: a singleton used before it exists.
    [[noreturn]] static void MissingInstance();

    template <class TBinder> static void CreateOne(std::atomic<TBinder*>& pThis)
    {
        if (pThis.load() == nullptr)
            pThis.store(new TBinder());
    }

    template <class TBinder> static TBinder* GetOne(const std::atomic<TBinder*>& pThis)
    {
        TBinder* p = pThis.load();
        if (p == nullptr)
            MissingInstance();
        return p;
    }

    template <class TBinder> static void ReleaseOne(std::atomic<TBinder*>& pThis)
    {
        TBinder* p = nullptr;
        {
            std::unique_lock<std::shared_mutex> lock(LifetimeLock());
            p = pThis.exchange(nullptr);
        }
        delete p;
    }

    // Steps 1 to 3 of every initialisation: false when already initialised.
    template <class TManager> bool BeginInit(TManager*& pManager)
    {
        if (m_bInitialized)
            return false;
        m_sLastError = "";
        pManager = new TManager();
        return true;
    }

    template <class TManager> void DeleteManager(TManager*& pManager)
    {
        if (!m_bInitialized)
            return;
        delete pManager;
        pManager = nullptr;
        m_bInitialized = false;
    }

    // The forwarding policies: false while not initialised, otherwise the
    // call, answered with true or with the manager's own answer. The manager
    // pointer is taken by reference so that it is read only after the test.
    template <class TManager, class TCall> bool ForwardTrue(TManager*& pManager, TCall call)
    {
        if (!m_bInitialized)
            return false;
        call(*pManager);
        return true;
    }

    template <class TManager, class TCall> bool ForwardAnswer(TManager*& pManager, TCall call)
    {
        if (!m_bInitialized)
            return false;
        return call(*pManager);
    }

    // An operation that calls nothing.
    bool ForwardNothing() const { return m_bInitialized; }

    bool m_bInitialized;
    std::string m_sLastError;
};
