/*
 * Declares a single shared binder whose start is split around the main window: MasterBinder
 * creates it, runs InitPreInterface, later InitPostInterface, and releases it in its own Done.
 */
#pragma once

#include "BaseBinders.h"
#include "InterfaceManager.h"

#include <atomic>
#include <string>

// Owns the interface manager and forwards the interface's requests to it.
class InterfaceBinder : public BaseBinders
{
public:
    static void CreateInstance();
    static InterfaceBinder* GetThis();
    static void ReleaseInstance();
    static bool HasInstance();

    InterfaceBinder();
    ~InterfaceBinder() override;

    // Always false, because this binder starts through the two phase methods instead.
    bool Init() override { return false; }
    bool InitPreInterface() override;
    bool InitPostInterface() override;
    void Done() override;
    bool Clear() override;

    bool GetInfo(EIM_TypeInfo eCode, int& iValue);

    static bool ToInterfaceRefreshInterface(void* pUserParam, EIM_RefreshCode eCode, void* pRecord);

private:
    static std::atomic<InterfaceBinder*> m_pThis;
    InterfaceManager* m_pManager;
};
