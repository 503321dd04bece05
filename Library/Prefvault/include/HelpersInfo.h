#pragma once

#include "ESM_SettingsType.h"
#include "HelperInfo.h"
#include "SettsBase.h"

#include <map>

// The tag helpers of the editor languages, shared by every application of
// the settings file; per language at most one helper of each kind.
class HelpersInfo : public SettsBase
{
public:
    HelpersInfo();
    ~HelpersInfo() override;

    static int GetSettingsType() { return ESM_Helpers; }

    // Reads the language anew; a failed read leaves it unread.
    bool ReadFromDB(int iIDLang);
    // By Identifier; a language read once is answered from memory.
    bool GetHelpers(int iIDLang, std::map<int, HelperInfo>& rmapOut);
    bool HasHelpers(int iIDLang);

private:
    std::map<int, std::map<int, HelperInfo>> m_mapHelpers;
};
