#pragma once

#include "SAppBusMsg.h"

// One receiver on the bus. Lower priorities receive messages first. The
// callback answers 1 (handled, stop), 0 (handled, go on) or -1 (not handled).
class BusAdapter
{
public:
    typedef int (*PFN_BusCallback)(const SAppBusMsg* pMsg, void* pUserParam);

    explicit BusAdapter(int iPriority);
    virtual ~BusAdapter();
    BusAdapter(const BusAdapter&) = delete;
    BusAdapter& operator=(const BusAdapter&) = delete;

    // -3 when no callback is set; otherwise the callback's answer.
    virtual int ProcessMessage(const SAppBusMsg* pMsg);

    int m_iPriority;
    PFN_BusCallback m_pCallback;
    void* m_pUserParam;
};
