#pragma once

#include "ESM_SettingsType.h"
#include "SettsBase.h"
#include "TemplateInfo.h"

#include <vector>

// The application's code templates, matched on their key only.
class TemplatesInfo : public SettsBase
{
public:
    TemplatesInfo();
    ~TemplatesInfo() override;

    static int GetSettingsType() { return ESM_Templates; }

    // Loaded only when every row was read; a failed read leaves it empty.
    void ReadFromDB();
    bool IsLoaded() const { return m_bLoaded; }

    std::vector<TemplateInfo>& GetTemplatesInfo();
    // Key -1 when no entry has the key.
    TemplateInfo GetTemplateInfoById(int iKey);
    // The row key, or -1. An insert writes the new key into rInfo.
    int SaveTemplateInfo(TemplateInfo& rInfo);
    bool DeleteTemplateInfo(int iKey);

private:
    bool m_bLoaded;
    std::vector<TemplateInfo> m_vecTemplates;
};
