#pragma once

#include "EPM_RefreshCode.h"

#include <any>
#include <set>
#include <string>
#include <vector>

// A copy of the record that travels with a project code, empty for codes
// without one or whose record type is not known here.
std::any CopyProjectRecord(int iCode, void* pRecord);

// Stands in for the interface at the project manager's callback: keeps each
// code with a copy of its record, taken during the call, in order. It
// answers the image question (code 203) from its extensions, compared
// without regard to case. A batch of added files (code 207) is kept as one
// addition (code 188) per file, in order, and its size in m_vBatchSizes.
class RecordingProjectCallback
{
public:
    struct SCall
    {
        int iCode;
        bool bHadRecord;
        std::any record; // a copy, for the codes whose record type is known
    };

    static bool Callback(void* pUserParam, EPM_RefreshCode eCode, void* pRecord);

    std::vector<int> Codes() const;
    size_t Count(int iCode) const;
    // The copy of the first record sent with the code; null when none.
    template <class TRecord> const TRecord* First(int iCode) const
    {
        for (const SCall& call : m_vCalls)
        {
            if (call.iCode == iCode)
                return std::any_cast<TRecord>(&call.record);
        }
        return nullptr;
    }
    void Reset()
    {
        m_vCalls.clear();
        m_vBatchSizes.clear();
    }

    std::vector<SCall> m_vCalls;
    std::vector<size_t> m_vBatchSizes;
    std::set<std::string> m_sImageExtensions = {"png", "jpg", "jpeg", "gif", "bmp", "ico", "tif", "tiff", "svg", "webp"};

private:
    void Record(int iCode, void* pRecord);
    bool IsImagePath(const std::string& sPath) const;
};
