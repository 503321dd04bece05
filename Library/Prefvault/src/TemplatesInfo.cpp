#include "TemplatesInfo.h"

#include "CppSQLite3.h"
#include "SharedSettsDB.h"

#include <string>

namespace
{
const char* const kTable = "TTemplates";
const char* const kIdColumn = "IDTemplate";
// This table alone spells its application column in capitals.
const char* const kAppColumn = "IDAPP";
} // namespace

TemplatesInfo::TemplatesInfo() : m_bLoaded(false) {}

TemplatesInfo::~TemplatesInfo() = default;

void TemplatesInfo::ReadFromDB()
{
    if (m_bLoaded || m_pDB == nullptr)
        return;
    m_vecTemplates.clear();
    CppSQLite3Buffer sql;
    sql.format("SELECT * FROM %s WHERE %s=%d ORDER BY %s", kTable, kAppColumn, m_iIDApp, kIdColumn);
    if (!m_pDB->ExecQuery(kTable, sql))
        return;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
    {
        TemplateInfo info;
        info.iIDTemplate = m_pDB->GetIntFieldQuery(kIdColumn, 0);
        const int iType = m_pDB->GetIntFieldQuery("CodeType", 0);
        const std::string sDescription = m_pDB->GetStringFieldQuery("Description", "");
        const std::string sName = m_pDB->GetStringFieldQuery("TemplateName", "");
        info.Set(sName, sDescription, m_pDB->GetStringFieldQuery("Code", ""), iType);
        m_vecTemplates.push_back(info);
    }
    const bool bFailed = m_pDB->QueryFailed();
    m_pDB->FinalizeQuery();
    if (bFailed)
    {
        m_vecTemplates.clear();
        return;
    }
    m_bLoaded = true;
}

std::vector<TemplateInfo>& TemplatesInfo::GetTemplatesInfo()
{
    ReadFromDB();
    return m_vecTemplates;
}

TemplateInfo TemplatesInfo::GetTemplateInfoById(int iKey)
{
    ReadFromDB();
    for (const TemplateInfo& rInfo : m_vecTemplates)
    {
        if (rInfo.iIDTemplate == iKey)
            return rInfo;
    }
    return TemplateInfo();
}

int TemplatesInfo::SaveTemplateInfo(TemplateInfo& rInfo)
{
    ReadFromDB();
    if (!m_bLoaded)
        return -1;
    const std::vector<std::string> vFields = {kAppColumn, "TemplateName", "Description", "Code", "CodeType"};
    const std::vector<std::string> vValues = {IntToStr(m_iIDApp), rInfo.sTemplateName, rInfo.sDescription, rInfo.sCode,
                                              IntToStr(rInfo.iCodeType)};
    for (TemplateInfo& rEntry : m_vecTemplates)
    {
        if (rInfo.iIDTemplate == -1 || rEntry.iIDTemplate != rInfo.iIDTemplate)
            continue;
        CppSQLite3Buffer where;
        if (!m_pDB->UpdateTable(kTable, vFields, vValues, where.format("%s=%d", kIdColumn, rEntry.iIDTemplate)))
            return -1;
        rEntry.Set(rInfo.sTemplateName, rInfo.sDescription, rInfo.sCode, rInfo.iCodeType);
        return rEntry.iIDTemplate;
    }
    if (!m_pDB->InsertIntoTable(kTable, vFields, vValues))
        return -1;
    const int iKey = m_pDB->LastRowId();
    if (iKey == -1)
    {
        m_bLoaded = false;
        return -1;
    }
    rInfo.iIDTemplate = iKey;
    m_vecTemplates.push_back(rInfo);
    return iKey;
}

bool TemplatesInfo::DeleteTemplateInfo(int iKey)
{
    ReadFromDB();
    for (auto it = m_vecTemplates.begin(); it != m_vecTemplates.end(); ++it)
    {
        if (it->iIDTemplate != iKey)
            continue;
        CppSQLite3Buffer sql;
        if (!m_pDB->ExecDML(sql.format("DELETE FROM %s WHERE %s=%d", kTable, kIdColumn, iKey)))
            return false;
        m_vecTemplates.erase(it);
        return true;
    }
    return false;
}
