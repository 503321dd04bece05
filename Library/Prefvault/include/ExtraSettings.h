#pragma once

#include "ESM_SettingsType.h"
#include "SettsBase.h"
#include "SharedSettsDB.h"

#include <map>
#include <string>

// The face of the editor font settings ("LeftEditorFont", "LeftEditorFontName",
// "RightEditorFont", "RightEditorFontName") when none is stored: fontconfig's
// alias for the system's monospace face.
inline constexpr const char* kDefaultEditorFont = "Monospace";

// One program setting as stored in TExtraSettings.
struct SProgramData
{
    std::string sValue;
    EDataType eFormat = EDT_Int;
    int iId = -1;
};

// The application's program settings: named values, each with a format.
// Memory changes only after the table did.
class ExtraSettings : public SettsBase
{
public:
    ExtraSettings();
    ~ExtraSettings() override;

    static int GetSettingsType() { return ESM_ExtraSettings; }

    void ReadFromDB();
    bool ReloadDB();
    std::map<std::string, SProgramData>& GetProgramSettings();
    int GetProgramSettingAsInt(const std::string& name, int defaultValue);
    std::string GetProgramSettingAsString(const std::string& name, const std::string& defaultValue);
    // The same with the setting's one default (ProgramDefaults).
    int GetProgramSettingAsInt(const std::string& name);
    std::string GetProgramSettingAsString(const std::string& name);
    bool SetProgramSetting(const std::string& name, const std::string& value, EDataType format);
    bool SetProgramSetting(const std::string& name, int value);
    // The new row's key, or -1.
    int InsertSettingInDb(const std::string& name, const std::string& value, EDataType format);
    bool UpdateSettingInDb(int rowKey, const std::string& name, const std::string& value, EDataType format);

private:
    bool m_bLoaded;
    std::map<std::string, SProgramData> m_mapProgramSettings;
};
