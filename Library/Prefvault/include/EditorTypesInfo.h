#pragma once

#include "ESM_SettingsType.h"
#include "EditorTypeInfo.h"
#include "SettsBase.h"

#include <map>
#include <vector>

// The style types of the colour scheme, shared by every application of the
// settings file. Only ever updates rows: a style type without a row is not
// stored. A write of several types stores all of them or none.
class EditorTypesInfo : public SettsBase
{
public:
    EditorTypesInfo();
    ~EditorTypesInfo() override;

    static int GetSettingsType() { return ESM_EditorTypes; }

    void ReadFromDB();
    bool ReloadDB();
    std::map<int, EditorTypeInfo> GetEditorTypesInfoMap();
    bool SetEditorTypesInfoMap(const std::map<int, EditorTypeInfo>& mapTypes);
    bool WriteToDB();
    // Updates every row of the type's TypeIndex, whatever its IDApp.
    bool WriteTypeInfoToDB(const EditorTypeInfo& rInfo);
    bool GetEditorTypeInfo(int iTypeIndex, EditorTypeInfo& rOut);
    bool GetEditorTypeInfoByLang(int iIDLang, std::vector<EditorTypeInfo>& rvOut);
    bool SetEditorTypeInfoList(const std::vector<EditorTypeInfo>& vTypes);

private:
    // After a failed write memory is read again from the file.
    void Forget();

    bool m_bLoaded;
    std::map<int, EditorTypeInfo> m_mapEditorTypesInfo;
};
