#pragma once

#include "EPLM_RefreshCode.h"

#include <any>
#include <vector>

// Stands in for the interface at the plug-ins manager's callback: keeps each
// code with a copy of its record, taken during the call, in order.
class RecordingPluginsCallback
{
public:
    struct SCall
    {
        int iCode;
        std::any record;
    };

    static bool Callback(void* pUserParam, EPLM_RefreshCode eCode, void* pRecord);

    std::vector<int> Codes() const;
    // The copy of the last record sent with the code; null when none.
    template <class TRecord> const TRecord* Last(int iCode) const
    {
        for (auto it = m_vCalls.rbegin(); it != m_vCalls.rend(); ++it)
        {
            if (it->iCode == iCode)
                return std::any_cast<TRecord>(&it->record);
        }
        return nullptr;
    }
    void Reset() { m_vCalls.clear(); }

    std::vector<SCall> m_vCalls;
};
