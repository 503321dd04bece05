/*
 * Brings the shared settings database up to the current shape in steps chosen by the stored
 * version numbers. UpdateApplicationData parses the two version strings, may hand unowned server
 * rows to an application, then updates this application's row and moves the old editor options.
 * That last move runs inside one transaction, so a failure leaves the old table for another try.
 * The other updates run before it and outside that transaction.
 */
#include "MySettingsHelper.h"

#include "CppSQLite3.h"
#include "SharedSettsDB.h"

#include <cctype>
#include <iostream>
#include <vector>

namespace
{
// The first `count` numbers of a dotted version; a missing one is -1.
std::vector<int> VersionNumbers(const std::string& version, size_t count)
{
    // "1.0" with count 3 gives 1, 0, -1, while an empty string gives 0, -1, -1 because one empty
    // token is still read. Digits stop at the first other character, so "7b" counts as 7.
    std::vector<int> numbers(count, -1);
    size_t start = 0;
    for (size_t i = 0; i < count && start <= version.size(); ++i)
    {
        size_t dot = version.find('.', start);
        std::string token = version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        int number = 0;
        // The bound is tested before the multiplication, so the largest result is 999999999, which
        // fits a 32-bit int.
        for (size_t j = 0; j < token.size() && std::isdigit(static_cast<unsigned char>(token[j])) && number < 100000000;
             ++j)
            number = number * 10 + (token[j] - '0');
        numbers[i] = number;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return numbers;
}
}

MySettingsHelper::~MySettingsHelper() = default;

bool MySettingsHelper::UpdateApplicationData()
{
    std::vector<int> database = VersionNumbers(m_sDataBaseVersion, 3);
    // 1.0.7 still passes and 1.0.8 does not; a missing number, being -1, passes too.
    if (database[0] <= 1 && database[1] <= 0 && database[2] <= 7)
        SetRecordOwnership();
    std::vector<int> application = VersionNumbers(m_sAppVersion, 2);
    // 1.1 goes on to the updates below; 1.2 and 2.0 end here with success.
    if (application[0] > 1 || application[1] > 1)
        return true;
    CppSQLite3Buffer sql;
    sql.format("UPDATE %s SET %s = 1911, %s = 1911, %s = 1911, %s = 1911 WHERE %s=%d;", "TApplications",
               "UsesCommonServers", "UsesCommonProxies", "UsesCommonTemplates", "UsesCommonEditor", "IDApp", m_nIDApp);
    m_pSettingsDB->ExecDML(sql);
    return UpgradeEditorSettingsTable();
}

void MySettingsHelper::SetRecordOwnership()
{
    CppSQLite3Buffer sql;
    sql.format("UPDATE %s SET %s = %d WHERE %s=-1 AND ( (%s=7 AND %s <> '' ) OR (%s <> 7 AND %s NOT LIKE "
               "'%%(Quillnest)%%'));",
               "TServers", "IDApp", m_nIDApp, "IDApp", "Protocol", "Url", "Protocol", "Url");
    m_pSettingsDB->ExecDML(sql);
    sql.format("SELECT %s FROM %s WHERE %s = 'Quillnest';", "IDApp", "TApplications", "AppName");
    int quillnest = m_pSettingsDB->ExecScalar(std::string(sql), -1);
    if (quillnest == -1)
        return;
    // Must follow the first update: this one ignores the present owner, so it can take back a
    // protocol 7 row just given to this application.
    sql.format("UPDATE %s SET %s = %d WHERE (%s=7 AND %s LIKE '%%(Quillnest)%%');", "TServers", "IDApp", quillnest,
               "Protocol", "ServerName");
    m_pSettingsDB->ExecDML(sql);
}

void MySettingsHelper::CopyOldEditorRows()
{
    CppSQLite3DB* db = m_pSettingsDB->GetDB();
    CppSQLite3Buffer sql;
    sql.format("SELECT * FROM TEditorCommon WHERE IDApp = %d;", m_nIDApp);
    CppSQLite3Table rows = db->getTable(sql);
    // Without rows of its own the application takes those stored under -1; the inserts below still
    // use its own id.
    if (rows.numRows() == 0)
        rows = db->getTable(sql.format("SELECT * FROM TEditorCommon WHERE IDApp = %d;", -1));
    for (int row = 0; row < rows.numRows(); ++row)
    {
        rows.setRow(row);
        // Each column from the third on becomes one name and value row: 2 rows of 12 columns give
        // 20 inserts. %Q quotes the text and writes a null pointer as NULL.
        for (int column = 2; column < rows.numFields(); ++column)
        {
            sql.format("INSERT INTO TEditorConfig (IDEditorCommon, IDApp, ECName, ECValue, ECFormat) VALUES ( %d, %d, "
                       "%Q, %Q, %d);",
                       rows.getIntField(0), m_nIDApp, rows.fieldName(column), rows.fieldValue(column), 0);
            db->execDML(sql);
        }
    }
    // With the table gone, the next start finds nothing to move.
    db->execDML("DROP TABLE IF EXISTS TEditorCommon");
}

bool MySettingsHelper::UpgradeEditorSettingsTable()
{
    CppSQLite3DB* db = m_pSettingsDB->GetDB();
    try
    {
        if (db == nullptr || !db->tableExists("TEditorCommon"))
            return true;
    }
    catch (CppSQLite3Exception& error)
    {
        std::cerr << "The old editor options could not be looked for: " << error.errorMessage() << std::endl;
        return false;
    }
    if (!m_pSettingsDB->BeginTransaction())
        return false;
    try
    {
        CopyOldEditorRows();
    }
    catch (CppSQLite3Exception& error)
    {
        m_pSettingsDB->RollbackTransaction();
        std::cerr << "The old editor options could not be moved: " << error.errorMessage() << std::endl;
        return false;
    }
    if (m_pSettingsDB->CommitTransaction())
        return true;
    m_pSettingsDB->RollbackTransaction();
    return false;
}
