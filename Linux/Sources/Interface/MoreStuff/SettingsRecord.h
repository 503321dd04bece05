#pragma once

#include "SettingsBinder.h"

// The settings record of the type, or null when the core has none: the
// binder may answer true with no record, and the caller then takes its
// defaults.
template <class TRecord> TRecord* SettingsRecord(ESM_SettingsType eType)
{
    void* pRecord = nullptr;
    if (!SettingsBinder::HasInstance() || !SettingsBinder::GetThis()->GetInfo(eType, pRecord))
        return nullptr;
    return static_cast<TRecord*>(pRecord);
}
