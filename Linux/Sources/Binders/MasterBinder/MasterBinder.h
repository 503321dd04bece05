#pragma once

#include "BaseBinders.h"
#include "IAppController.h"

#include <functional>

// Starts the core in two phases (before and after the main window exists),
// holds the main window controller every report goes to, and releases the
// binders at exit. Main thread only.
class MasterBinder : public BaseBinders
{
public:
    static MasterBinder* GetInstance();
    static void ReleaseInstance();
    static bool HasInstance() { return m_pThis != nullptr; }

    MasterBinder();
    ~MasterBinder() override;

    bool Init() override { return false; }
    // Phase 1. False when it ran before, or when the settings could not be
    // opened; the reason is then in GetLastError and every binder of the
    // phase exists all the same.
    bool InitPreInterface() override;
    // Phase 2, after SetInterfacePointer.
    bool InitPostInterface() override;
    void Done() override;
    bool Clear() override;

    bool SetInterfacePointer(IAppController* pInterface);
    IAppController* GetInterfacePointer() const;

    static bool ToInterfaceRefreshMasterBinder(void* pUserParam, int iCode, void* pRecord);

    // Hands a call to the main window controller on the main thread, from any
    // thread. False when there is no controller or the hop refused the call.
    static bool SendToInterface(const std::function<void(IAppController&)>& send);

private:
    void StartSettings();

    static MasterBinder* m_pThis;
    IAppController* m_pInterface;
};
