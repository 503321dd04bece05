/*
 * Stores settings in a SQLite file and keeps registered columns as ciphertext. Opening for writing
 * loads a registry of enciphered columns, a cache of global settings and the field cipher; string
 * reads and record writes consult that registry to decipher or encipher. One current query is held
 * per object, while callers may also drive a cursor of their own. Most SQLite exceptions end here
 * as a logged error code plus a default or false result. Changing the password rewrites the
 * registered columns inside one transaction and swaps the cipher in memory only after the commit
 * succeeds.
 */
#include "SharedSettsDB.h"

#include "CppSQLite3.h"
#include "Encrypter2.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace
{
const char* const GLOBALS_TABLE = "TGlobalSettings";
const int DEFAULT_BUSY_TIMEOUT_MS = 60000;

// Never change: stored "EncryptionKey" values depend on it.
const char* const DEFAULT_BUILTIN_KEY =
    "mA4pR9XW9sgVVD7XnWferGgkQXH64ce937JVMMXXpNOiGPAIjUv0tenL9OirbNbr1qFIXIXCGp8PMD7mNxIbyhLin5nttlqfz75";

// Values reach statements only as quoted literals; logged statements show
// each literal as '?' so that no value (password, ciphertext, user name)
// is written to the log.
std::string MaskLiterals(const std::string& sSQL)
{
    std::string sOut;
    sOut.reserve(sSQL.size());
    for (size_t i = 0; i < sSQL.size(); ++i)
    {
        if (sSQL[i] != '\'')
        {
            sOut += sSQL[i];
            continue;
        }
        // The whole literal becomes one mark. A doubled quote is an escaped quote and does not end
        // it, so VALUES ('it''s', 3) is logged as VALUES ('?', 3). An unterminated literal is
        // masked to the end of the text.
        sOut += "'?'";
        for (++i; i < sSQL.size(); ++i)
        {
            if (sSQL[i] == '\'')
            {
                if (i + 1 < sSQL.size() && sSQL[i + 1] == '\'')
                    ++i;
                else
                    break;
            }
        }
    }
    return sOut;
}

std::string Join(const std::vector<std::string>& vParts, const char* szSeparator)
{
    std::string sOut;
    for (size_t i = 0; i < vParts.size(); ++i)
    {
        if (i > 0)
            sOut += szSeparator;
        sOut += vParts[i];
    }
    return sOut;
}

std::string Quoted(const std::string& sValue)
{
    // %Q adds the surrounding quotes and doubles those inside, so it's becomes 'it''s' and cannot
    // end the literal early.
    CppSQLite3Buffer oBuffer;
    return oBuffer.format("%Q", sValue.c_str());
}

// The decimal number at the start of a text (0 when there is none).
int LeadingInt(const std::string& sText)
{
    errno = 0;
    // Parsing stops at the first character that is not part of the number: "12abc" gives 12 and
    // "abc" gives 0.
    const long long llValue = strtoll(sText.c_str(), nullptr, 10);
    // Out-of-range values are clamped, not wrapped: "3000000000" gives INT_MAX. Text too long even
    // for long long is saturated by strtoll first and so ends at the same limits.
    if (llValue > INT_MAX)
        return INT_MAX;
    if (llValue < INT_MIN)
        return INT_MIN;
    return static_cast<int>(llValue);
}

// A new settings file is private to its user.
void CreatePrivateFile(const std::string& sPath)
{
    // These forms are not plain file names for SQLite: an empty name means a temporary database, a
    // leading colon covers :memory:, and file: starts a URI. Creating a file of that name would be
    // wrong.
    if (sPath.empty() || sPath[0] == ':' || sPath.compare(0, 5, "file:") == 0)
        return;
    // O_EXCL makes the call fail when the file exists, so an existing file keeps its content and
    // mode. A failure is not reported here; the open that follows in Init decides. SQLite accepts
    // the resulting empty file as a new database.
    const int iFd = open(sPath.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (iFd >= 0)
        close(iFd);
}

// Turns a missing or closed database into the same exception type as an SQL error, so the callers'
// catch blocks handle both in one way.
CppSQLite3DB& Open(const std::unique_ptr<CppSQLite3DB>& pDB)
{
    if (!pDB || !pDB->isOpen())
        throw CppSQLite3Exception(CPPSQLITE_ERROR, "Database not open", false);
    return *pDB;
}
} // namespace

std::string PrefvaultBuiltinKey()
{
    // An environment variable that is set but empty counts as unset. The key returned here is the
    // one GlobalsCipher uses for enciphered global settings.
    const char* szKey = getenv("PREFVAULT_BUILTIN_KEY");
    if (szKey && szKey[0] != '\0')
        return szKey;
    return DEFAULT_BUILTIN_KEY;
}

// ---------------------------------------------------------------- opening

SharedSettsDB::SharedSettsDB()
    : m_bGlobalsLoaded(false), m_iLastError(0), m_iBusyTimeout(DEFAULT_BUSY_TIMEOUT_MS), m_bQueryFailed(false),
      m_iTxDepth(0), m_bTxDoomed(false), m_bLevelEndedByCommit(false)
{
}

SharedSettsDB::SharedSettsDB(const std::string& sPath) : SharedSettsDB()
{
    // A constructor cannot return Init's answer. After a failed open m_pDB exists but is closed,
    // so later statements fail through Open() and report it.
    Init(sPath);
}

SharedSettsDB::~SharedSettsDB()
{
    m_pGlobalsCipher.reset();
    m_pFieldCipher.reset();
    // The statement has to be finalized while its connection is still open, so this comes before
    // close().
    FinalizeQuery();
    if (m_pDB)
        m_pDB->close();
    m_pDB.reset();
    m_vEncTables.clear();
    m_vEncFields.clear();
    m_mGlobals.clear();
}

void SharedSettsDB::SendToLog(const std::string& sText)
{
    fputs(sText.c_str(), stderr);
}

// Only stores the value. Init and InitReadOnly hand it to the connection, so a call after either
// of them changes nothing for that connection.
void SharedSettsDB::SetBusyTimeout(int iMilliseconds)
{
    m_iBusyTimeout = iMilliseconds;
}

bool SharedSettsDB::Init(const std::string& sPath)
{
    // An object opens one database in its life: m_pDB stays set even when opening fails, so a
    // second attempt is refused as well.
    if (m_pDB)
        return false;
    m_pDB = std::make_unique<CppSQLite3DB>();
    m_pDB->setBusyTimeout(m_iBusyTimeout);
    // Has to run before open(), so that SQLite finds the file already there with mode 0600 instead
    // of creating it with its own default mode.
    CreatePrivateFile(sPath);
    try
    {
        m_pDB->open(sPath.c_str());
        // SQLite reads the file only when first asked; a file that is not a
        // database must fail here, not at every later call.
        m_pDB->execScalar("SELECT count(*) FROM sqlite_master");
    }
    catch (const CppSQLite3Exception& e)
    {
        m_pDB->close();
        LogException("Failed to open database file: ", sPath, e.errorCode(), e.errorMessage());
        return false;
    }
    // The answer is not passed on: true from Init means the database is open. If no field cipher
    // could be built, reads and writes of registered columns fail one by one through
    // LogCipherError.
    ReadEncryptedInfo();
    return true;
}

// Neither creates a file nor calls ReadEncryptedInfo, which may have to store a seed and so needs
// write access. Until that method runs the registry is empty, and strings come back as they are
// stored, ciphertext included.
bool SharedSettsDB::InitReadOnly(const std::string& sPath)
{
    if (m_pDB)
        return false;
    m_pDB = std::make_unique<CppSQLite3DB>();
    m_pDB->setBusyTimeout(m_iBusyTimeout);
    try
    {
        m_pDB->openReadOnly(sPath.c_str());
        m_pDB->execScalar("SELECT count(*) FROM sqlite_master");
    }
    catch (const CppSQLite3Exception& e)
    {
        m_pDB->close();
        LogException("Failed to open database file: ", sPath, e.errorCode(), e.errorMessage());
        return false;
    }
    return true;
}

void SharedSettsDB::LogException(const std::string& sPrefix, const std::string& sDetail, int iCode, const char* szMessage)
{
    // Keeps the code of the latest failure; later successes do not reset it, so it is meaningful
    // only right after a call that reported failure.
    m_iLastError = iCode;
    SendToLog(sPrefix + sDetail + "\n" + szMessage + "\n");
}

void SharedSettsDB::LogCipherError(const std::string& sTable, const std::string& sField)
{
    // CIPHER_ERROR stands in for an SQLite code here, and the counter lets several failures be
    // told from one. The log names the field and table but not the value.
    m_iLastError = CIPHER_ERROR;
    ++m_uCipherFailures;
    SendToLog("Cannot decipher or encipher field " + sField + " of " + sTable + "\n");
}

// ---------------------------------------------------------------- current query

bool SharedSettsDB::ExecQuery(const char* szSQL)
{
    // Without a table name the query has no registry entry to match, so its strings are returned
    // as stored.
    return ExecQuery(std::string(), szSQL);
}

bool SharedSettsDB::ExecQuery(const std::string& sTable, const char* szSQL)
{
    // Only one current query exists, so starting another ends the previous one, even if the new
    // statement then fails.
    FinalizeQuery();
    m_pQuery = std::make_unique<CppSQLite3Query>();
    m_bQueryFailed = false;
    try
    {
        *m_pQuery = Open(m_pDB).execQuery(szSQL);
    }
    catch (const CppSQLite3Exception& e)
    {
        m_bQueryFailed = true;
        LogException("Exception in query: ", MaskLiterals(szSQL ? szSQL : ""), e.errorCode(), e.errorMessage());
        return false;
    }
    // Set only after success, because FinalizeQuery cleared it above and ComputeQueryColumns looks
    // the table up by this name.
    m_sCurrentTable = sTable;
    ComputeQueryColumns();
    return true;
}

// Which columns to decipher is settled once per query, not per field read.
void SharedSettsDB::ComputeQueryColumns()
{
    // Builds one flag per result column, in column order: for columns A, B with only B registered
    // the flags are 0, 1. An unregistered table leaves the list empty, which IsColumnEncrypted
    // reads as not enciphered. Matching uses the result column's name, so a column selected under
    // an alias is not recognised.
    m_vQueryEncrypted.clear();
    const int iPosition = IsTableEncrypted(m_sCurrentTable);
    if (iPosition < 0)
        return;
    const int iCount = m_pQuery->numFields();
    m_vQueryEncrypted.assign(static_cast<size_t>(iCount), 0);
    for (int i = 0; i < iCount; ++i)
    {
        const char* szName = m_pQuery->fieldName(i);
        m_vQueryEncrypted[i] = szName && IsFieldEncrypted(iPosition, szName) ? 1 : 0;
    }
}

// Answers true for a missing query and after an error too, so a loop that runs until the end of
// the query always stops.
bool SharedSettsDB::EndOfQuery()
{
    if (!m_pQuery)
        return true;
    try
    {
        return m_pQuery->eof();
    }
    catch (const CppSQLite3Exception& e)
    {
        LogException("Exception in EndOfQuery", "", e.errorCode(), e.errorMessage());
        return true;
    }
}

void SharedSettsDB::NextRowQuery()
{
    if (!m_pQuery)
        return;
    try
    {
        m_pQuery->nextRow();
    }
    catch (const CppSQLite3Exception& e)
    {
        // Lets a result cut short by an error be told from one that simply ran out of rows.
        m_bQueryFailed = true;
        LogException("Exception in NextRowQuery", "", e.errorCode(), e.errorMessage());
    }
}

int SharedSettsDB::GetIntFieldQuery(std::string_view sField, int iDefault)
{
    if (!m_pQuery)
        return iDefault;
    return GetIntFieldUsingQuery(*m_pQuery, sField, iDefault);
}

// The table name plays no part: integers are read as stored and are not deciphered, so no registry
// lookup is needed.
int SharedSettsDB::GetIntFieldQueryFromTable(const std::string&, std::string_view sField, int iDefault)
{
    return GetIntFieldQuery(sField, iDefault);
}

std::string SharedSettsDB::GetStringFieldQuery(std::string_view sField, std::string_view sDefault)
{
    if (!m_pQuery)
        return std::string();
    return ReadString(*m_pQuery, m_sCurrentTable, true, sField, sDefault);
}

std::string SharedSettsDB::GetStringFieldQueryFromTable(const std::string& sTable, std::string_view sField,
                                                        std::string_view sDefault)
{
    if (!m_pQuery)
        return std::string();
    // If the table is the one given to ExecQuery, the flags computed for the query are used. For
    // another table, as in a join, ReadString looks the field up in the registry by name.
    return ReadString(*m_pQuery, sTable, sTable == m_sCurrentTable, sField, sDefault);
}

std::string SharedSettsDB::GetFieldNameQuery(int iIndex)
{
    if (!m_pQuery)
        return std::string();
    try
    {
        const char* szName = m_pQuery->fieldName(iIndex);
        return szName ? szName : "";
    }
    catch (const CppSQLite3Exception& e)
    {
        LogException("Exception in GetFieldNameQuery: ", std::to_string(iIndex), e.errorCode(), e.errorMessage());
        return std::string();
    }
}

int SharedSettsDB::NumFieldsQuery()
{
    if (!m_pQuery)
        return 0;
    try
    {
        return m_pQuery->numFields();
    }
    catch (const CppSQLite3Exception& e)
    {
        LogException("Exception in NumFieldsQuery", "", e.errorCode(), e.errorMessage());
        return 0;
    }
}

void SharedSettsDB::FinalizeQuery()
{
    if (m_pQuery)
    {
        try
        {
            // SQLite's finalize repeats the error of the last failed step, which was reported when
            // it happened, so the exception is dropped.
            m_pQuery->finalize();
        }
        catch (const CppSQLite3Exception&)
        {
        }
        m_pQuery.reset();
    }
    // Cleared together with the query, since flags left from an earlier statement would be applied
    // to the columns of the next one.
    m_sCurrentTable.clear();
    m_vQueryEncrypted.clear();
}

// ---------------------------------------------------------------- caller's cursor

bool SharedSettsDB::ExecAndReturnQuery(const std::string& sSQL, CppSQLite3Query& rQuery)
{
    // Works apart from m_pQuery, so a caller can walk this cursor while the current query stays
    // open. If the statement fails, the assignment does not happen and rQuery keeps what it held.
    try
    {
        rQuery = Open(m_pDB).execQuery(sSQL.c_str());
        return true;
    }
    catch (const CppSQLite3Exception& e)
    {
        LogException("Exception in query: ", MaskLiterals(sSQL), e.errorCode(), e.errorMessage());
        return false;
    }
}

int SharedSettsDB::GetIntFieldUsingQuery(CppSQLite3Query& rQuery, std::string_view sField, int iDefault)
{
    try
    {
        return rQuery.getIntField(rQuery.fieldIndex(sField), iDefault);
    }
    catch (const CppSQLite3Exception& e)
    {
        LogException("Exception in GetIntFieldQuery: ", std::string(sField), e.errorCode(), e.errorMessage());
        return iDefault;
    }
}

std::string SharedSettsDB::GetStringFieldUsingQuery(CppSQLite3Query& rQuery, const std::string& sTable, std::string_view sField,
                                                    std::string_view sDefault)
{
    // The flags belong to the current query only, so for a caller's cursor the registry is
    // searched on each read.
    return ReadString(rQuery, sTable, false, sField, sDefault);
}

bool SharedSettsDB::IsColumnEncrypted(int iIndex) const
{
    // The cast turns a negative index into a huge number, so one comparison rejects both ends of
    // the range.
    return static_cast<size_t>(iIndex) < m_vQueryEncrypted.size() && m_vQueryEncrypted[iIndex] != 0;
}

// Common path of the string getters: find the column, map NULL to the default, then decipher if
// the column is registered. bCurrentTable chooses between the flags of the current query and a
// registry lookup.
std::string SharedSettsDB::ReadString(CppSQLite3Query& rQuery, const std::string& sTable, bool bCurrentTable,
                                      std::string_view sField, std::string_view sDefault)
{
    try
    {
        const int iIndex = rQuery.fieldIndex(sField);
        // SQLite gives no text only for NULL (or when out of memory).
        const char* szValue = rQuery.fieldValue(iIndex);
        // NULL is answered before any deciphering, so it is not counted as a cipher failure. An
        // empty text is not NULL and goes on.
        if (szValue == nullptr)
            return std::string(sDefault);
        // The explicit length keeps a value whole even if it holds a zero byte.
        std::string sValue(szValue, static_cast<size_t>(rQuery.fieldBytes(iIndex)));
        const bool bEncrypted = bCurrentTable ? IsColumnEncrypted(iIndex) : IsFieldEncrypted(sTable, std::string(sField));
        if (!bEncrypted)
            return sValue;
        std::string sPlain;
        // A missing cipher and an unreadable text are treated alike: the caller gets the default
        // and never the raw ciphertext.
        if (!m_pFieldCipher || !m_pFieldCipher->TryDeEncrypt(sValue, sPlain))
        {
            LogCipherError(sTable, std::string(sField));
            return std::string(sDefault);
        }
        return sPlain;
    }
    catch (const CppSQLite3Exception& e)
    {
        LogException("Exception in GetStringFieldQuery: ", std::string(sField), e.errorCode(), e.errorMessage());
        return std::string(sDefault);
    }
}

// ---------------------------------------------------------------- statements

bool SharedSettsDB::ExecDML(const char* szSQL)
{
    try
    {
        // The result of execDML is not looked at, so an UPDATE or DELETE that matches no row still
        // counts as success.
        Open(m_pDB).execDML(szSQL);
        return true;
    }
    catch (const CppSQLite3Exception& e)
    {
        LogException("Exception in ExecDML: ", MaskLiterals(szSQL ? szSQL : ""), e.errorCode(), e.errorMessage());
        return false;
    }
}

bool SharedSettsDB::ExecDML(const std::string& sSQL)
{
    return ExecDML(sSQL.c_str());
}

int SharedSettsDB::ExecScalar(const std::string& sSQL, int iDefault)
{
    try
    {
        return Open(m_pDB).execScalar(sSQL.c_str());
    }
    catch (const CppSQLite3Exception& e)
    {
        LogException("Exception in execScalar: ", MaskLiterals(sSQL), e.errorCode(), e.errorMessage());
        return iDefault;
    }
}

// SQLite reports the last insert made on this connection, so this has to be read before another
// insert runs. A failure gives -1.
int SharedSettsDB::LastRowId()
{
    try
    {
        return static_cast<int>(Open(m_pDB).lastRowId());
    }
    catch (const CppSQLite3Exception& e)
    {
        LogException("Exception in lastRowId", "", e.errorCode(), e.errorMessage());
        return -1;
    }
}

void SharedSettsDB::EmptyTable(const std::string& sTable)
{
    CppSQLite3Buffer oSQL;
    // The table name goes in through %s without quoting, so it must be a name fixed by the
    // program. A failure is only logged.
    ExecDML(oSQL.format("DELETE FROM %s", sTable.c_str()));
}

// Every transaction of the store writes; taking the write lock at the start
// lets a waiting writer use the busy timeout instead of failing at once
// when it would have to upgrade a read lock.
//
// Transactions nest: an inner Begin joins the open one, so a caller can run
// several record writes as one. Only the outermost Begin, Commit and
// Rollback run SQL; an inner rollback dooms the whole transaction and the
// outermost Commit then rolls back and answers false. A Commit that answers
// false has already ended its level, so the Rollback its caller sends next
// only acknowledges it.
bool SharedSettsDB::BeginTransaction()
{
    // The mark concerns only the Rollback that directly follows a failed Commit. If it survived
    // into a new level, that level's Rollback would be taken for an acknowledgement and do
    // nothing.
    m_bLevelEndedByCommit = false;
    if (m_iTxDepth > 0)
    {
        ++m_iTxDepth;
        return true;
    }
    // If this fails the depth stays 0, so the caller has no level to commit or roll back.
    if (!ExecDML("BEGIN IMMEDIATE TRANSACTION"))
        return false;
    m_iTxDepth = 1;
    m_bTxDoomed = false;
    return true;
}

// Example: Begin, Begin, Rollback, Commit. The depth goes 1, 2, then 1 with the transaction
// doomed; the last Commit skips the SQL COMMIT, rolls back, sets the depth to 0 and answers false.
// A Rollback sent after that finds m_bLevelEndedByCommit and runs no SQL.
bool SharedSettsDB::CommitTransaction()
{
    m_bLevelEndedByCommit = false;
    bool bDone = false;
    // With no level open the statement still goes to SQLite, which ends a transaction started by
    // plain SQL or reports that there is none.
    if (m_iTxDepth == 0)
        bDone = ExecDML("COMMIT TRANSACTION");
    else if (m_iTxDepth > 1)
        bDone = !m_bTxDoomed;
    else if (!m_bTxDoomed)
        bDone = ExecDML("COMMIT TRANSACTION");
    // A failed COMMIT can leave SQLite's transaction open, for example when the database is busy.
    // It must be ended here, because the depth drops to 0 below and the next Begin would otherwise
    // fail.
    if (m_iTxDepth == 1 && !bDone)
        RollbackQuietly();
    if (m_iTxDepth > 0)
        --m_iTxDepth;
    // Doom lasts as long as the outermost transaction. A refused inner Commit keeps it set, so the
    // outer levels fail too.
    if (m_iTxDepth == 0)
        m_bTxDoomed = false;
    else if (!bDone)
        m_bTxDoomed = true;
    m_bLevelEndedByCommit = !bDone;
    return bDone;
}

bool SharedSettsDB::RollbackTransaction()
{
    if (m_bLevelEndedByCommit)
    {
        m_bLevelEndedByCommit = false;
        return true;
    }
    if (m_iTxDepth > 1)
    {
        // No SQL runs at an inner level: its changes stay in the open transaction and disappear
        // when the outermost Commit rolls back.
        --m_iTxDepth;
        m_bTxDoomed = true;
        return true;
    }
    m_iTxDepth = 0;
    m_bTxDoomed = false;
    return ExecDML("ROLLBACK TRANSACTION");
}

// Ends whatever is left of a transaction whose COMMIT failed or was refused;
// there may be nothing left, which is no error.
void SharedSettsDB::RollbackQuietly()
{
    try
    {
        Open(m_pDB).execDML("ROLLBACK TRANSACTION");
    }
    catch (const CppSQLite3Exception&)
    {
    }
}

bool SharedSettsDB::EncryptValues(const std::string& sTable, const std::vector<std::string>& vFields,
                                  std::vector<std::string>& rvValues)
{
    // The lists are matched by position, so unequal lengths are refused before any element is
    // used.
    if (vFields.size() != rvValues.size())
    {
        LogException("Exception in ExecDML: ", sTable, CPPSQLITE_ERROR, "field and value lists differ in length");
        return false;
    }
    const int iPosition = IsTableEncrypted(sTable);
    if (iPosition < 0)
        return true;
    for (size_t i = 0; i < vFields.size(); ++i)
    {
        if (!IsFieldEncrypted(iPosition, vFields[i]))
            continue;
        // Without a cipher the write is refused; otherwise plain text would be stored in a column
        // that readers expect to hold ciphertext.
        if (!m_pFieldCipher)
        {
            LogCipherError(sTable, vFields[i]);
            return false;
        }
        rvValues[i] = m_pFieldCipher->Encrypt(rvValues[i]);
    }
    return true;
}

bool SharedSettsDB::InsertIntoTable(const std::string& sTable, const std::vector<std::string>& vFields,
                                    const std::vector<std::string>& vValues)
{
    // EncryptValues works in place, so it gets a copy and the caller's plain values stay as they
    // are.
    std::vector<std::string> vStored = vValues;
    if (!EncryptValues(sTable, vFields, vStored))
        return false;
    // Quoting has to follow enciphering, because it is the stored text that goes into the
    // statement. Numbers are sent as quoted text too; a column with integer affinity turns '5'
    // into 5.
    for (std::string& sValue : vStored)
        sValue = Quoted(sValue);
    const std::string sColumns = "(" + Join(vFields, ",") + ")";
    const std::string sValues = "(" + Join(vStored, ",") + ")";
    CppSQLite3Buffer oSQL;
    return ExecDML(oSQL.format("INSERT INTO %s %s VALUES %s", sTable.c_str(), sColumns.c_str(), sValues.c_str()));
}

// Only the values are quoted. Table, field names and sWhere go in as given, so the caller must
// quote literals inside sWhere. An empty sWhere leaves the statement incomplete and it fails; it
// does not update the whole table.
bool SharedSettsDB::UpdateTable(const std::string& sTable, const std::vector<std::string>& vFields,
                                const std::vector<std::string>& vValues, const std::string& sWhere)
{
    std::vector<std::string> vStored = vValues;
    if (!EncryptValues(sTable, vFields, vStored))
        return false;
    std::vector<std::string> vPairs;
    for (size_t i = 0; i < vFields.size(); ++i)
        vPairs.push_back(vFields[i] + "=" + Quoted(vStored[i]));
    const std::string sPairs = Join(vPairs, ",");
    CppSQLite3Buffer oSQL;
    return ExecDML(oSQL.format("UPDATE %s SET %s WHERE %s", sTable.c_str(), sPairs.c_str(), sWhere.c_str()));
}

// ---------------------------------------------------------------- registry

int SharedSettsDB::IsTableEncrypted(const std::string& sTable) const
{
    // The answer is a position shared by m_vEncTables and m_vEncFields. The comparison is exact,
    // case included, so callers must spell the name as the registry does.
    for (size_t i = 0; i < m_vEncTables.size(); ++i)
    {
        if (m_vEncTables[i] == sTable)
            return static_cast<int>(i);
    }
    return -1;
}

bool SharedSettsDB::IsFieldEncrypted(int iPosition, const std::string& sField) const
{
    // A position of -1 from IsTableEncrypted is valid input and means not registered, so callers
    // may pass it on unchecked.
    if (iPosition < 0 || static_cast<size_t>(iPosition) >= m_vEncFields.size())
        return false;
    for (const std::string& sName : m_vEncFields[iPosition])
    {
        if (sName == sField)
            return true;
    }
    return false;
}

bool SharedSettsDB::IsFieldEncrypted(const std::string& sTable, const std::string& sField) const
{
    return IsFieldEncrypted(IsTableEncrypted(sTable), sField);
}

// ---------------------------------------------------------------- globals

CEncrypter2& SharedSettsDB::GlobalsCipher()
{
    // Built on first use and kept until ReadEncryptedInfo drops it, so a changed key in the
    // environment takes effect only after that.
    if (!m_pGlobalsCipher)
        m_pGlobalsCipher = std::make_unique<CEncrypter2>(PrefvaultBuiltinKey());
    return *m_pGlobalsCipher;
}

bool SharedSettsDB::GetGlobalSettingsTable()
{
    if (m_bGlobalsLoaded)
        return true;
    m_mGlobals.clear();
    try
    {
        CppSQLite3Buffer oSQL;
        CppSQLite3Query oQuery = Open(m_pDB).execQuery(oSQL.format("SELECT * FROM %s", GLOBALS_TABLE));
        for (; !oQuery.eof(); oQuery.nextRow())
        {
            SGlobalData oData;
            oData.m_eFormat = static_cast<EDataType>(oQuery.getIntField("GlobalFormat", 0));
            oData.m_bEncrypted = oQuery.getIntField("GlobalEncrypt", 0) == 1;
            oData.m_iRowId = oQuery.getIntField("IDGlobal", 0);
            oData.m_sValue = oQuery.getStringField("GlobalValue", "");
            const std::string sName = oQuery.getStringField("GlobalName", "");
            if (oData.m_bEncrypted)
            {
                std::string sPlain;
                // An unreadable row still enters the cache, marked as such. SetGlobalSetting then
                // finds its row id and updates it instead of inserting a second row, while the
                // getters answer their default.
                oData.m_bUnreadable = !GlobalsCipher().TryDeEncrypt(oData.m_sValue, sPlain);
                if (oData.m_bUnreadable)
                    LogCipherError(GLOBALS_TABLE, sName);
                oData.m_sValue = sPlain;
            }
            // If the table holds two rows of one name, the one read last wins.
            m_mGlobals[sName] = oData;
        }
    }
    catch (const CppSQLite3Exception& e)
    {
        LogException("Exception in GetGlobalSettingsTable", "", e.errorCode(), e.errorMessage());
        return false;
    }
    // Set only after a complete read. After an error the flag stays false, and the next access
    // clears the partial map and starts again.
    m_bGlobalsLoaded = true;
    return true;
}

std::string SharedSettsDB::GetGlobalSettingAsString(const std::string& sName, const std::string& sDefault)
{
    if (!GetGlobalSettingsTable())
        return sDefault;
    const auto it = m_mGlobals.find(sName);
    if (it == m_mGlobals.end() || it->second.m_bUnreadable)
        return sDefault;
    return it->second.m_sValue;
}

int SharedSettsDB::GetGlobalSettingAsInt(const std::string& sName, int iDefault)
{
    const std::string sValue = GetGlobalSettingAsString(sName, std::string());
    // A missing, unreadable or empty value gives the default; text without a leading number gives
    // 0 instead, through LeadingInt.
    if (sValue.empty())
        return iDefault;
    return LeadingInt(sValue);
}

bool SharedSettsDB::SetGlobalSetting(const std::string& sName, const std::string& sValue, bool bEncrypt, EDataType eFormat)
{
    // Without the stored rows a write could add a second row of one name.
    if (!GetGlobalSettingsTable())
        return false;
    CppSQLite3Buffer oSQL;
    const auto it = m_mGlobals.find(sName);
    if (it == m_mGlobals.end())
    {
        // The file gets the ciphertext while the cache below keeps the plain value. The cache
        // changes only after the statement succeeded, so the two do not drift apart on an error.
        const std::string sStored = bEncrypt ? GlobalsCipher().Encrypt(sValue) : sValue;
        if (!ExecDML(oSQL.format("INSERT INTO %s (%s, %s, %s, %s) VALUES ( %d, %Q, %Q, %d );", GLOBALS_TABLE, "GlobalEncrypt",
                                 "GlobalName", "GlobalValue", "GlobalFormat", bEncrypt ? 1 : 0, sName.c_str(), sStored.c_str(),
                                 static_cast<int>(eFormat))))
            return false;
        SGlobalData oData;
        oData.m_bEncrypted = bEncrypt;
        oData.m_sValue = sValue;
        oData.m_eFormat = eFormat;
        // A later change of this setting finds its row by this number, so it is taken before
        // another insert can replace it.
        oData.m_iRowId = LastRowId();
        m_mGlobals[sName] = oData;
        return true;
    }
    SGlobalData& rData = it->second;
    // An unchanged value costs no write. An unreadable entry is written even if the cached text
    // matches, since the stored row needs replacing. For an existing row bEncrypt and eFormat have
    // no effect.
    if (!rData.m_bUnreadable && rData.m_sValue == sValue)
        return true;
    // The row keeps its GlobalEncrypt flag, so its value follows that flag.
    const std::string sStored = rData.m_bEncrypted ? GlobalsCipher().Encrypt(sValue) : sValue;
    if (!ExecDML(oSQL.format("UPDATE %s SET %s=%Q WHERE %s= %d;", GLOBALS_TABLE, "GlobalValue", sStored.c_str(), "IDGlobal",
                             rData.m_iRowId)))
        return false;
    rData.m_sValue = sValue;
    rData.m_bUnreadable = false;
    return true;
}

bool SharedSettsDB::SetGlobalSetting(const std::string& sName, int iValue, bool bEncrypt)
{
    return SetGlobalSetting(sName, std::to_string(iValue), bEncrypt, EDT_Int);
}

// ---------------------------------------------------------------- keys

std::string SharedSettsDB::GetDbPassword() const
{
    // Without a user password this is the generated key, so a non-empty answer does not prove that
    // a password was set; ReadUsesPassword tells that.
    return m_pFieldCipher ? m_pFieldCipher->GetKey() : std::string();
}

// Asks the file directly and leaves the cache and ciphers alone, so it also works after
// InitReadOnly. False means the question could not be answered; rbProtected is then false as well.
// A missing row means not protected.
bool SharedSettsDB::ReadUsesPassword(bool& rbProtected)
{
    rbProtected = false;
    if (!m_pDB)
        return false;
    try
    {
        CppSQLite3Query oQuery =
            m_pDB->execQuery("SELECT GlobalValue FROM TGlobalSettings WHERE GlobalName='UsesPassword';");
        rbProtected = !oQuery.eof() && oQuery.getIntField(0, 0) == 1;
    }
    catch (const CppSQLite3Exception&)
    {
        return false;
    }
    return true;
}

bool SharedSettsDB::ReadEncryptedInfo()
{
    // Everything derived from the file is dropped first, so the method can run again on an open
    // database without mixing old and new entries.
    m_vEncTables.clear();
    m_vEncFields.clear();
    m_pFieldCipher.reset();
    m_pGlobalsCipher.reset();
    m_mGlobals.clear();
    m_bGlobalsLoaded = false;
    CppSQLite3Buffer oSQL;
    // Each joined row names one table and one of its columns. Rows (T,A), (T,B), (U,C) give tables
    // {T, U} and fields {{A, B}, {C}}; both lists grow together, so one position serves both.
    oSQL.format("SELECT * FROM %s JOIN %s ON %s=%s", "TEncryptedTables", "TEncryptedFields", "IDEncTable", "IDTable");
    try
    {
        CppSQLite3Query oQuery = Open(m_pDB).execQuery(oSQL);
        for (; !oQuery.eof(); oQuery.nextRow())
        {
            const std::string sTable = oQuery.getStringField("TableName", "");
            const std::string sField = oQuery.getStringField("FieldName", "");
            const int iPosition = IsTableEncrypted(sTable);
            if (iPosition < 0)
            {
                m_vEncTables.push_back(sTable);
                m_vEncFields.push_back({sField});
            }
            else if (!IsFieldEncrypted(iPosition, sField))
            {
                m_vEncFields[iPosition].push_back(sField);
            }
        }
    }
    catch (const CppSQLite3Exception& e)
    {
        LogException("Exception in query: ", static_cast<const char*>(oSQL), e.errorCode(), e.errorMessage());
    }

    // An error while reading the registry is only logged, and the key is still set up, so a file
    // without those tables keeps working with its global settings.
    std::string sKey;
    if (GetGlobalSettingAsInt("UsesPassword", 0) != 0)
    {
        // The call above has filled m_mGlobals. The unreadable case must be caught before the
        // getter is used, because that would answer an empty text and the code below would then
        // clear UsesPassword.
        const auto it = m_mGlobals.find("EncryptionKey");
        if (it != m_mGlobals.end() && it->second.m_bUnreadable)
            return false; // a stored password this program cannot read is not an empty one
        sKey = GetGlobalSettingAsString("EncryptionKey", "");
        // The flag without a stored password has nothing to protect with, so it is reset and the
        // generated key takes over.
        if (sKey.empty())
            SetGlobalSetting("UsesPassword", 0, false);
    }
    if (sKey.empty() && !GenerateAutoPassword(sKey))
        return false;
    m_pFieldCipher = std::make_unique<CEncrypter2>(sKey);
    return true;
}

bool SharedSettsDB::GenerateAutoPassword(std::string& rsKey)
{
    // The seed is kept in the file, so each opening rebuilds the same key. The value -1 is
    // reserved for "no seed stored".
    int iSeed = GetGlobalSettingAsInt("MagicNumber", -1);
    if (iSeed == -1)
    {
        // A key whose seed is not stored could not be built again.
        iSeed = static_cast<int>(time(nullptr));
        if (!SetGlobalSetting("MagicNumber", iSeed, false))
            return false;
    }
    rsKey = AutoKeyFromSeed(static_cast<unsigned int>(iSeed));
    return true;
}

std::string SharedSettsDB::AutoKeyFromSeed(unsigned int uiSeed)
{
    // glibc's rand() is random() on a 128-byte state; a private state of the
    // same size gives the same sequence without touching the process's one.
    char acState[128];
    struct random_data oData;
    // initstate_r requires the state pointer inside this structure to be null before the first
    // call.
    memset(&oData, 0, sizeof(oData));
    memset(acState, 0, sizeof(acState));
    initstate_r(uiSeed, acState, sizeof(acState), &oData);
    std::string sKey;
    for (int i = 0; i < 56; ++i)
    {
        int32_t iValue = 0;
        random_r(&oData, &iValue);
        // random_r gives no negative numbers, so the character codes run from 33 to 125, printable
        // and without spaces: 200 gives 33 + 14 = 47, a slash. The length, the range and the state
        // size all shape the key; changing one makes values stored under generated keys
        // unreadable.
        sKey += static_cast<char>(33 + iValue % 93);
    }
    return sKey;
}

// With pNew it deciphers each value with the current m_pFieldCipher and enciphers it anew; with a
// null pNew it blanks the registered columns. Call it inside a transaction, since a failure midway
// leaves rows already rewritten, and replace m_pFieldCipher only afterwards.
bool SharedSettsDB::RekeyTable(size_t iPosition, CEncrypter2* pNew, const char* szPrefix)
{
    const std::string& sTable = m_vEncTables[iPosition];
    const std::vector<std::string>& vFields = m_vEncFields[iPosition];
    struct SRow
    {
        std::string m_sKey;
        std::vector<std::string> m_vValues;
    };
    std::vector<SRow> vRows;
    std::string sKeyColumn;
    try
    {
        CppSQLite3DB& rDB = Open(m_pDB);
        if (!rDB.tableExists(sTable.c_str()))
            return true; // no rows to rewrite
        CppSQLite3Buffer oSQL;
        // SQLite names this column after the table's INTEGER PRIMARY KEY if there is one, else
        // rowid. The name is known even when the table is empty, and it is reused in the
        // statements below.
        sKeyColumn = rDB.execQuery(oSQL.format("SELECT ROWID FROM %s LIMIT 1", sTable.c_str())).fieldName(0);
        const std::string sColumns = Join(vFields, ", ");
        // Rows are read whole before any is rewritten.
        CppSQLite3Query oQuery =
            rDB.execQuery(oSQL.format("SELECT %s,%s FROM %s", sKeyColumn.c_str(), sColumns.c_str(), sTable.c_str()));
        for (; !oQuery.eof(); oQuery.nextRow())
        {
            SRow oRow;
            oRow.m_sKey = oQuery.getStringField(0, "");
            // Column 0 is the row key, so field i sits at column i + 1. A NULL arrives as an empty
            // text.
            for (size_t i = 0; i < vFields.size(); ++i)
                oRow.m_vValues.push_back(oQuery.getStringField(static_cast<int>(i + 1), ""));
            vRows.push_back(std::move(oRow));
        }
    }
    catch (const CppSQLite3Exception& e)
    {
        LogException(szPrefix, "", e.errorCode(), e.errorMessage());
        return false;
    }
    for (const SRow& rRow : vRows)
    {
        std::vector<std::string> vPairs;
        for (size_t i = 0; i < vFields.size(); ++i)
        {
            // Stays empty when there is no new cipher, which is what blanks the column.
            std::string sNew;
            if (pNew)
            {
                std::string sPlain;
                // A text the old key cannot read stays as it is.
                if (!m_pFieldCipher || !m_pFieldCipher->TryDeEncrypt(rRow.m_vValues[i], sPlain))
                    continue;
                sNew = pNew->Encrypt(sPlain);
            }
            vPairs.push_back(vFields[i] + "=" + Quoted(sNew));
        }
        // If every value of the row was skipped, SET would have nothing after it and the statement
        // would fail. If only some were, the others are still updated.
        if (vPairs.empty())
            continue;
        // The row key is an integer, so it needs no quotes.
        const std::string sWhere = sKeyColumn + "=" + rRow.m_sKey;
        CppSQLite3Buffer oSQL;
        if (!ExecDML(oSQL.format("UPDATE %s SET %s WHERE %s", sTable.c_str(), Join(vPairs, ", ").c_str(), sWhere.c_str())))
            return false;
    }
    return true;
}

// Stores the new key settings and rewrites all registered tables, but leaves m_pFieldCipher alone,
// since RekeyTable still reads with it. The new cipher goes back through rpNew; the caller opens
// the transaction and installs the cipher.
bool SharedSettsDB::RewriteKey(const std::string& sPassword, std::unique_ptr<CEncrypter2>& rpNew)
{
    std::string sKey = sPassword;
    if (!sPassword.empty())
    {
        if (!SetGlobalSetting("UsesPassword", 1, false) || !SetGlobalSetting("EncryptionKey", sPassword, true, EDT_String))
            return false;
    }
    else if (!SetGlobalSetting("UsesPassword", 0, false) || !GenerateAutoPassword(sKey))
    {
        return false;
    }
    rpNew = std::make_unique<CEncrypter2>(sKey);
    for (size_t i = 0; i < m_vEncTables.size(); ++i)
    {
        if (!RekeyTable(i, rpNew.get(), "Exception in setDbPassword"))
            return false;
    }
    return true;
}

// The settings written inside a rolled-back transaction are gone from the
// file; the cache is read again on the next access.
void SharedSettsDB::AbandonKeyChange()
{
    m_bGlobalsLoaded = false;
    m_mGlobals.clear();
}

bool SharedSettsDB::SetDbPassword(const std::string& sPassword)
{
    // The old cipher is needed to read the present values, so without one the change is refused;
    // ResetDbPassword does not need it.
    if (!m_pDB || !m_pDB->isOpen() || !m_pFieldCipher)
        return false;
    if (sPassword == m_pFieldCipher->GetKey())
        return true;
    // No password is set and none is wanted: the generated key is already in use, so nothing has
    // to be rewritten.
    if (sPassword.empty() && GetGlobalSettingAsInt("UsesPassword", 0) == 0)
        return true;
    if (!BeginTransaction())
        return false;
    std::unique_ptr<CEncrypter2> pNew;
    if (!RewriteKey(sPassword, pNew) || !CommitTransaction())
    {
        // If RewriteKey failed, this undoes its writes. If the Commit failed, that level has ended
        // already and this call only acknowledges it.
        RollbackTransaction();
        AbandonKeyChange();
        return false;
    }
    // Swapped only after the commit, so that after a failure the cipher in memory still matches
    // the values in the file.
    m_pFieldCipher = std::move(pNew);
    return true;
}

// The way out when the password is lost: it needs no old cipher, and so also works after
// ReadEncryptedInfo gave up on an unreadable one. The price is that the registered columns are
// blanked, not converted.
bool SharedSettsDB::ResetDbPassword()
{
    if (!m_pDB || !m_pDB->isOpen())
        return false;
    if (!BeginTransaction())
        return false;
    std::string sKey;
    bool bDone = SetGlobalSetting("UsesPassword", 0, false);
    // The stored password is the one being forgotten.
    if (bDone && m_mGlobals.count("EncryptionKey") != 0)
        bDone = SetGlobalSetting("EncryptionKey", "", true, EDT_String);
    // Fills sKey from the stored seed, or from a new one if none is stored; the cipher installed
    // after the commit uses it.
    bDone = bDone && GenerateAutoPassword(sKey);
    // The first failing table ends the loop, and the rollback below restores the tables already
    // blanked.
    for (size_t i = 0; bDone && i < m_vEncTables.size(); ++i)
        bDone = RekeyTable(i, nullptr, "Exception in resetDbPassword");
    if (!bDone || !CommitTransaction())
    {
        RollbackTransaction();
        AbandonKeyChange();
        return false;
    }
    m_pFieldCipher = std::make_unique<CEncrypter2>(sKey);
    return true;
}
