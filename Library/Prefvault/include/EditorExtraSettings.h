#pragma once

#include "ESM_SettingsType.h"
#include "EdExtraSett.h"
#include "SettsBase.h"

#include <map>
#include <string>

// The extra colour settings of the languages, shared by every application of
// the settings file. Only ever updates rows; a write stores every setting or
// none.
class EditorExtraSettings : public SettsBase
{
public:
    using SettingsOfLanguage = std::map<std::string, EdExtraSett>;

    EditorExtraSettings();
    ~EditorExtraSettings() override;

    static int GetSettingsType() { return ESM_EditorExtraSettings; }

    void ReadFromDB();
    bool ReloadDB();
    std::map<int, SettingsOfLanguage> GetEdExtraMap();
    bool SetEdExtraMap(const std::map<int, SettingsOfLanguage>& mapExtra);
    // Each row is chosen by the record's own IDLang and SettName.
    bool WriteToDB();
    // Names are compared byte for byte.
    bool GetEdExtraSett(int iIDLang, const std::string& sSettName, EdExtraSett& rOut);

private:
    bool WriteRows();

    bool m_bLoaded;
    std::map<int, SettingsOfLanguage> m_mapEdExtra;
};
