#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// A thin object layer over SQLite. Every failure is thrown as a
// CppSQLite3Exception; nothing here logs or returns an error value.

#define CPPSQLITE_ERROR 1000

class CppSQLite3Exception
{
public:
    // With bDeleteMsg set, szErrMess was allocated by SQLite and is freed
    // once the message is built.
    CppSQLite3Exception(int iErrCode, const char* szErrMess, bool bDeleteMsg = true);
    CppSQLite3Exception(const CppSQLite3Exception& e) = default;
    CppSQLite3Exception& operator=(const CppSQLite3Exception& e) = default;
    virtual ~CppSQLite3Exception();

    int errorCode() const { return m_iErrCode; }
    const char* errorMessage() const { return m_sErrMess.c_str(); }

    static const char* errorCodeAsString(int iErrCode);

private:
    int m_iErrCode;
    std::string m_sErrMess;
};

// Text built with SQLite's printf: %q doubles single quotes, %Q also wraps
// the text in quotes and writes NULL for a null pointer.
class CppSQLite3Buffer
{
public:
    CppSQLite3Buffer() = default;
    CppSQLite3Buffer(const CppSQLite3Buffer&) = delete;
    CppSQLite3Buffer& operator=(const CppSQLite3Buffer&) = delete;
    ~CppSQLite3Buffer();

    const char* format(const char* szFormat, ...);
    operator const char*() { return m_pBuf; }
    void clear();

private:
    char* m_pBuf = nullptr;
};

// Bytes kept as text in SQLite's historic binary-to-text encoding.
class CppSQLite3Binary
{
public:
    CppSQLite3Binary() = default;

    void setBinary(const unsigned char* pBuf, int nLen);
    void setEncoded(const unsigned char* pBuf);
    const unsigned char* getEncoded();
    const unsigned char* getBinary();
    int getBinaryLength();
    unsigned char* allocBuffer(int nLen);
    void clear();

private:
    std::vector<unsigned char> m_vBuf;
    int m_nBinaryLen = 0;
    bool m_bEncoded = false;
};

int sqlite3_encode_binary(const unsigned char* in, int n, unsigned char* out);
int sqlite3_decode_binary(const unsigned char* in, unsigned char* out);

// A forward-only cursor. Copy construction and copy assignment TRANSFER the
// statement like the move operations: the target takes it over and the
// source is left without one (its use then raises "Null Virtual Machine
// pointer"). Assignment first finalizes the target's own statement.
class CppSQLite3Query
{
public:
    CppSQLite3Query();
    CppSQLite3Query(sqlite3* pDB, sqlite3_stmt* pVM, bool bEof, bool bOwnVM = true);
    CppSQLite3Query(const CppSQLite3Query& rQuery);
    CppSQLite3Query(CppSQLite3Query&& rQuery) noexcept;
    CppSQLite3Query& operator=(const CppSQLite3Query& rQuery);
    CppSQLite3Query& operator=(CppSQLite3Query&& rQuery) noexcept;
    virtual ~CppSQLite3Query();

    int numFields() const;
    int fieldIndex(const char* szField) const;
    int fieldIndex(std::string_view sField) const
    {
        if (m_pVM && m_iLookupPos < m_iLookupCount && SameName(m_vLookups[m_iLookupPos].first, sField))
            return m_vLookups[m_iLookupPos++].second;
        return lookUpField(sField);
    }
    const char* fieldName(int nCol) const;
    const char* fieldDeclType(int nCol) const;
    int fieldDataType(int nCol) const;

    const char* fieldValue(int nField) const
    {
        checkIndex(nField);
        return reinterpret_cast<const char*>(sqlite3_column_text(m_pVM, nField));
    }
    const char* fieldValue(const char* szField) const;
    int fieldBytes(int nField) const
    {
        checkIndex(nField);
        return sqlite3_column_bytes(m_pVM, nField);
    }

    int getIntField(int nField, int nNullValue = 0) const
    {
        checkIndex(nField);
        // Only a 0 can stand for NULL; the type is asked for then alone.
        const int iValue = sqlite3_column_int(m_pVM, nField);
        if (iValue == 0 && sqlite3_column_type(m_pVM, nField) == SQLITE_NULL)
            return nNullValue;
        return iValue;
    }
    int getIntField(const char* szField, int nNullValue = 0) const;
    double getFloatField(int nField, double fNullValue = 0.0) const;
    double getFloatField(const char* szField, double fNullValue = 0.0) const;
    const char* getStringField(int nField, const char* szNullValue = "") const;
    const char* getStringField(const char* szField, const char* szNullValue = "") const;
    const unsigned char* getBlobField(int nField, int& nLen) const;
    const unsigned char* getBlobField(const char* szField, int& nLen) const;

    bool fieldIsNull(int nField) const;
    bool fieldIsNull(const char* szField) const;

    bool eof() const;
    void nextRow();
    void finalize();

private:
    void takeFrom(const CppSQLite3Query& rQuery);
    void finalizeQuietly();
    void checkVM() const
    {
        if (m_pVM == nullptr)
            throwNoVM();
    }
    void checkIndex(int nField) const
    {
        checkVM();
        if (nField < 0 || nField >= m_nCols)
            throwBadIndex();
    }
    [[noreturn]] static void throwNoVM();
    [[noreturn]] static void throwBadIndex();
    // Names are short: compared in word-sized pieces, the last one overlapping.
    static bool SameName(const std::string& sKept, std::string_view sField)
    {
        const size_t n = sField.size();
        if (sKept.size() != n)
            return false;
        const char* p = sKept.data();
        const char* q = sField.data();
        if (n < 8)
        {
            for (size_t i = 0; i < n; ++i)
            {
                if (p[i] != q[i])
                    return false;
            }
            return true;
        }
        for (size_t i = 0; i + 8 < n; i += 8)
        {
            if (Word(p + i) != Word(q + i))
                return false;
        }
        return Word(p + n - 8) == Word(q + n - 8);
    }
    static uint64_t Word(const char* p)
    {
        uint64_t u;
        memcpy(&u, p, sizeof(u));
        return u;
    }
    int lookUpField(std::string_view sField) const;
    int findField(std::string_view sField) const;

    mutable sqlite3* m_pDB;
    mutable sqlite3_stmt* m_pVM;
    mutable bool m_bEof;
    mutable int m_nCols;
    mutable bool m_bOwnVM;
    // Readers ask for the same columns in the same order on every row: the
    // lookups of the first row are kept, and on later rows the n-th lookup
    // is first compared with the n-th kept one.
    mutable std::vector<std::pair<std::string, int>> m_vLookups;
    mutable size_t m_iLookupPos = 0;
    mutable size_t m_iLookupCount = 0;
};

class CppSQLite3Table
{
public:
    CppSQLite3Table();
    CppSQLite3Table(char** paszResults, int nRows, int nCols);
    CppSQLite3Table(const CppSQLite3Table& rTable) = delete;
    CppSQLite3Table(CppSQLite3Table&& rTable) noexcept;
    CppSQLite3Table& operator=(const CppSQLite3Table& rTable) = delete;
    CppSQLite3Table& operator=(CppSQLite3Table&& rTable) noexcept;
    virtual ~CppSQLite3Table();

    int numFields() const;
    int numRows() const;
    const char* fieldName(int nCol) const;
    const char* fieldValue(int nField) const;
    const char* fieldValue(const char* szField) const;
    int getIntField(int nField, int nNullValue = 0) const;
    int getIntField(const char* szField, int nNullValue = 0) const;
    double getFloatField(int nField, double fNullValue = 0.0) const;
    double getFloatField(const char* szField, double fNullValue = 0.0) const;
    const char* getStringField(int nField, const char* szNullValue = "") const;
    const char* getStringField(const char* szField, const char* szNullValue = "") const;
    bool fieldIsNull(int nField) const;
    bool fieldIsNull(const char* szField) const;
    void setRow(int nRow);
    void finalize();

private:
    void checkResults() const;
    int columnOf(const char* szField) const;

    int m_nCols;
    int m_nRows;
    int m_nCurrentRow;
    char** m_paszResults;
};

class CppSQLite3Statement
{
public:
    CppSQLite3Statement();
    CppSQLite3Statement(sqlite3* pDB, sqlite3_stmt* pVM);
    CppSQLite3Statement(const CppSQLite3Statement&) = delete;
    CppSQLite3Statement(CppSQLite3Statement&& rStatement) noexcept;
    CppSQLite3Statement& operator=(const CppSQLite3Statement&) = delete;
    CppSQLite3Statement& operator=(CppSQLite3Statement&& rStatement) noexcept;
    virtual ~CppSQLite3Statement();

    int execDML();
    // The cursor does not own the statement; reset() ends it.
    CppSQLite3Query execQuery();

    void bind(int nParam, const char* szValue);
    void bind(int nParam, int nValue);
    void bind(int nParam, double dwValue);
    void bind(int nParam, const unsigned char* blobValue, int nLen);
    void bindNull(int nParam);

    void reset();
    void finalize();

private:
    void checkDB() const;
    void checkVM() const;

    sqlite3* m_pDB;
    sqlite3_stmt* m_pVM;
};

class CppSQLite3DB
{
public:
    CppSQLite3DB();
    CppSQLite3DB(const CppSQLite3DB&) = delete;
    CppSQLite3DB& operator=(const CppSQLite3DB&) = delete;
    virtual ~CppSQLite3DB();

    void open(const char* szFile);
    // Opens an existing file that is never written.
    void openReadOnly(const char* szFile);
    void close();
    bool isOpen() const { return m_pDB != nullptr; }

    bool tableExists(const char* szTable);
    int execDML(const char* szSQL);
    CppSQLite3Query execQuery(const char* szSQL);
    int execScalar(const char* szSQL);
    CppSQLite3Table getTable(const char* szSQL);
    CppSQLite3Statement compileStatement(const char* szSQL);

    sqlite_int64 lastRowId() const;
    void setBusyTimeout(int nMillisecs);

private:
    void openWithFlags(const char* szFile, int iFlags);
    sqlite3_stmt* compile(const char* szSQL);
    void checkDB() const;

    sqlite3* m_pDB;
    int m_nBusyTimeoutMs;
};
