#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CppSQLite3DB;
class CppSQLite3Query;
class CEncrypter2;

// Format code of a stored settings value.
enum EDataType : int
{
    EDT_Int = 0,
    EDT_String = 2,
};

// One cached row of TGlobalSettings; the value is always the plain text.
struct SGlobalData
{
    bool m_bEncrypted = false;
    std::string m_sValue;
    EDataType m_eFormat = EDT_Int;
    int m_iRowId = -1;
    bool m_bUnreadable = false; // encrypted and not decryptable with the built-in key
};

// The key that enciphers encrypted global settings: $PREFVAULT_BUILTIN_KEY
// when set and not empty, else the built-in default. Every program that
// shares a settings file must answer the same here.
std::string PrefvaultBuiltinKey();

// The handle of the shared settings database. No exception leaves it: every
// failure is logged through SendToLog, its code kept (GetLastErrorCode) and
// a neutral result returned.
class SharedSettsDB
{
public:
    // The store's own code for a registered field that cannot be enciphered
    // or deciphered (no key, or a text that is not ciphertext of the key).
    static constexpr int CIPHER_ERROR = 1001;

    SharedSettsDB();
    explicit SharedSettsDB(const std::string& sPath);
    SharedSettsDB(const SharedSettsDB&) = delete;
    SharedSettsDB& operator=(const SharedSettsDB&) = delete;
    virtual ~SharedSettsDB();

    virtual void SendToLog(const std::string& sText);

    // Before Init only; the default is 60000 ms.
    void SetBusyTimeout(int iMilliseconds);
    bool Init(const std::string& sPath);
    // Opens an existing file for reading only: no registry, no key, and
    // nothing is ever written to it.
    bool InitReadOnly(const std::string& sPath);
    CppSQLite3DB* GetDB() const { return m_pDB.get(); }
    int GetLastErrorCode() const { return m_iLastError; }
    // How many fields could not be enciphered or deciphered so far; a reader
    // compares it before and after a read.
    unsigned GetCipherFailures() const { return m_uCipherFailures; }

    // The current query.
    bool ExecQuery(const char* szSQL);
    bool ExecQuery(const std::string& sTable, const char* szSQL);
    bool EndOfQuery();
    void NextRowQuery();
    // True when the current query failed to start or one of its steps failed.
    bool QueryFailed() const { return m_bQueryFailed; }
    // Field names and defaults are views so that literals cost no copies.
    int GetIntFieldQuery(std::string_view sField, int iDefault);
    int GetIntFieldQueryFromTable(const std::string& sTable, std::string_view sField, int iDefault);
    std::string GetStringFieldQuery(std::string_view sField, std::string_view sDefault);
    std::string GetStringFieldQueryFromTable(const std::string& sTable, std::string_view sField, std::string_view sDefault);
    std::string GetFieldNameQuery(int iIndex);
    int NumFieldsQuery();
    void FinalizeQuery();

    // Queries on the caller's own cursor.
    bool ExecAndReturnQuery(const std::string& sSQL, CppSQLite3Query& rQuery);
    int GetIntFieldUsingQuery(CppSQLite3Query& rQuery, std::string_view sField, int iDefault);
    std::string GetStringFieldUsingQuery(CppSQLite3Query& rQuery, const std::string& sTable, std::string_view sField,
                                         std::string_view sDefault);

    // Statements.
    bool ExecDML(const char* szSQL);
    bool ExecDML(const std::string& sSQL);
    int ExecScalar(const std::string& sSQL, int iDefault);
    int LastRowId();
    void EmptyTable(const std::string& sTable);
    // Nest by depth: only the outermost level runs SQL (BEGIN IMMEDIATE),
    // and an inner rollback makes the outermost commit roll back.
    bool BeginTransaction();
    bool CommitTransaction();
    bool RollbackTransaction();
    int GetTransactionDepth() const { return m_iTxDepth; }
    bool InsertIntoTable(const std::string& sTable, const std::vector<std::string>& vFields,
                         const std::vector<std::string>& vValues);
    bool UpdateTable(const std::string& sTable, const std::vector<std::string>& vFields, const std::vector<std::string>& vValues,
                     const std::string& sWhere);

    // The encryption registry.
    int IsTableEncrypted(const std::string& sTable) const;
    bool IsFieldEncrypted(int iPosition, const std::string& sField) const;
    bool IsFieldEncrypted(const std::string& sTable, const std::string& sField) const;

    // Global settings.
    bool GetGlobalSettingsTable();
    std::string GetGlobalSettingAsString(const std::string& sName, const std::string& sDefault);
    int GetGlobalSettingAsInt(const std::string& sName, int iDefault);
    bool SetGlobalSetting(const std::string& sName, const std::string& sValue, bool bEncrypt, EDataType eFormat);
    bool SetGlobalSetting(const std::string& sName, int iValue, bool bEncrypt);

    // Keys.
    std::string GetDbPassword() const;
    // Whether the file is guarded by a password: the global "UsesPassword",
    // read as stored, is 1. Every program that admits a password asks here.
    // False when the query failed.
    bool ReadUsesPassword(bool& rbProtected);
    // Reads the registry and chooses the key anew; may run again after the
    // registry tables or the global settings changed. False when no field
    // cipher could be made.
    bool ReadEncryptedInfo();
    // False when the key's seed could not be read or stored.
    bool GenerateAutoPassword(std::string& rsKey);
    bool SetDbPassword(const std::string& sPassword);
    bool ResetDbPassword();

    // The 56 characters of the automatic key for a seed, from a private
    // generator that gives the sequence of the C library's srand/rand.
    static std::string AutoKeyFromSeed(unsigned int uiSeed);

private:
    void LogException(const std::string& sPrefix, const std::string& sDetail, int iCode, const char* szMessage);
    void LogCipherError(const std::string& sTable, const std::string& sField);
    void ComputeQueryColumns();
    bool IsColumnEncrypted(int iIndex) const;
    std::string ReadString(CppSQLite3Query& rQuery, const std::string& sTable, bool bCurrentTable, std::string_view sField,
                           std::string_view sDefault);
    bool EncryptValues(const std::string& sTable, const std::vector<std::string>& vFields, std::vector<std::string>& rvValues);
    CEncrypter2& GlobalsCipher();
    bool RekeyTable(size_t iPosition, CEncrypter2* pNew, const char* szPrefix);
    bool RewriteKey(const std::string& sPassword, std::unique_ptr<CEncrypter2>& rpNew);
    void AbandonKeyChange();
    void RollbackQuietly();

    std::vector<std::string> m_vEncTables;
    std::vector<std::vector<std::string>> m_vEncFields;
    bool m_bGlobalsLoaded;
    std::map<std::string, SGlobalData> m_mGlobals;
    std::unique_ptr<CppSQLite3DB> m_pDB;
    std::unique_ptr<CppSQLite3Query> m_pQuery;
    std::string m_sCurrentTable;
    int m_iLastError;
    unsigned m_uCipherFailures = 0;
    std::unique_ptr<CEncrypter2> m_pFieldCipher;
    std::unique_ptr<CEncrypter2> m_pGlobalsCipher;

    int m_iBusyTimeout;
    bool m_bQueryFailed;
    // Per column of the current query: registered as encrypted for its table.
    std::vector<char> m_vQueryEncrypted;

    int m_iTxDepth;
    // An inner level rolled back: the outermost commit must not commit.
    bool m_bTxDoomed;
    // The last Commit answered false and ended its level.
    bool m_bLevelEndedByCommit;
};
