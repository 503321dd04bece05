/*
 * Declares a single shared binder that passes adapters, and named messages carrying three
 * integers, to its manager. CreateInstance comes first, then either Init or InitPreInterface, then
 * InitPostInterface.
 */
#pragma once

#include "BaseBinders.h"
#include "MsgBusManager.h"

#include <atomic>
#include <string>

// Owns the message bus. Nothing in the application starts it.
class MsgBusBinder : public BaseBinders
{
public:
    static void CreateInstance();
    static MsgBusBinder* GetThis();
    static void ReleaseInstance();
    static bool HasInstance();

    MsgBusBinder();
    ~MsgBusBinder() override;

    bool Init() override;
    bool InitPreInterface() override;
    bool InitPostInterface() override;
    void Done() override;
    bool Clear() override;

    void InsertAdapter(BusAdapter* pAdapter);
    void EjectAdapter(BusAdapter* pAdapter);
    bool SendMessage(const std::string& sName, int iValue1, int iValue2, int iValue3);

    static bool ToInterfaceRefreshMsgBus(void* pUserParam, int iCode, void* pRecord);

private:
    // Atomic, so the pointer can be read on one thread while another sets it.
    static std::atomic<MsgBusBinder*> m_pThis;
    MsgBusManager* m_pManager;
};
