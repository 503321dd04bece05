/*
 * Manages SQLite handles through classes and turns SQLite's error codes into CppSQLite3Exception.
 * An open connection compiles SQL text and steps it once straight away, so a cursor already stands
 * on its first row, or at eof, when the caller receives it. Reading then alternates between eof,
 * the field getters and nextRow. A cursor comes either from the connection or from a prepared
 * statement that can be bound, run and reset repeatedly, while a table holds a whole result in
 * memory. Two helpers format SQL text and convert bytes to and from zero-terminated text.
 */
#include "CppSQLite3.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace
{
const char* const DB_NOT_OPEN = "Database not open";
const char* const NULL_VM = "Null Virtual Machine pointer";
const char* const NULL_RESULTS = "Null Results pointer";
const char* const BAD_FIELD_NAME = "Invalid field name requested";
const char* const BAD_FIELD_INDEX = "Invalid field index requested";

// Errors raised by the wrapper itself carry CPPSQLITE_ERROR, which sets them apart from codes
// returned by SQLite. Because it is noreturn, functions such as findField can end with this call
// and no return value.
[[noreturn]] void ThrowOwn(const char* szText)
{
    throw CppSQLite3Exception(CPPSQLITE_ERROR, szText, false);
}

// Raises an error of SQLite with the connection's message.
[[noreturn]] void ThrowConnection(int iCode, sqlite3* pDB)
{
    // The message belongs to the connection, hence the false: the exception formats it into its
    // own string and must not free it.
    throw CppSQLite3Exception(iCode, pDB ? sqlite3_errmsg(pDB) : "", false);
}

// Parsing stops where the number ends, so "12abc" gives 12 and "abc" gives 0 instead of an error.
int TextToInt(const char* szValue)
{
    const long long llValue = strtoll(szValue, nullptr, 10);
    return static_cast<int>(llValue);
}
} // namespace

// ---------------------------------------------------------------- exception

CppSQLite3Exception::CppSQLite3Exception(int iErrCode, const char* szErrMess, bool bDeleteMsg) : m_iErrCode(iErrCode)
{
    // Code 5 with the text "database is locked" becomes "SQLITE_BUSY[5]: database is locked".
    char* szMessage = sqlite3_mprintf("%s[%d]: %s", errorCodeAsString(iErrCode), iErrCode, szErrMess ? szErrMess : "");
    // sqlite3_mprintf returns null when memory runs out, and a std::string must not be assigned
    // from null.
    m_sErrMess = szMessage ? szMessage : "";
    sqlite3_free(szMessage);
    // The source text can go only now that it has been formatted. Callers pass true for text that
    // SQLite allocated for them, such as the error string of sqlite3_exec.
    if (bDeleteMsg && szErrMess)
        sqlite3_free(const_cast<char*>(szErrMess));
}

CppSQLite3Exception::~CppSQLite3Exception() = default;

const char* CppSQLite3Exception::errorCodeAsString(int iErrCode)
{
    // The position in the array is the result code, so the order must not change: index 5 is
    // SQLITE_BUSY and index 19 is SQLITE_CONSTRAINT.
    static const char* const aszNames[] = {
        "SQLITE_OK",       "SQLITE_ERROR",      "SQLITE_INTERNAL", "SQLITE_PERM",      "SQLITE_ABORT", "SQLITE_BUSY",
        "SQLITE_LOCKED",   "SQLITE_NOMEM",      "SQLITE_READONLY", "SQLITE_INTERRUPT", "SQLITE_IOERR", "SQLITE_CORRUPT",
        "SQLITE_NOTFOUND", "SQLITE_FULL",       "SQLITE_CANTOPEN", "SQLITE_PROTOCOL",  "SQLITE_EMPTY", "SQLITE_SCHEMA",
        "SQLITE_TOOBIG",   "SQLITE_CONSTRAINT", "SQLITE_MISMATCH", "SQLITE_MISUSE",    "SQLITE_NOLFS", "SQLITE_AUTH",
        "SQLITE_FORMAT",   "SQLITE_RANGE",
    };
    // 25 is the last index of the array and has to follow if names are added.
    if (iErrCode >= 0 && iErrCode <= 25)
        return aszNames[iErrCode];
    if (iErrCode == SQLITE_ROW)
        return "SQLITE_ROW";
    if (iErrCode == SQLITE_DONE)
        return "SQLITE_DONE";
    if (iErrCode == CPPSQLITE_ERROR)
        return "CPPSQLITE_ERROR";
    // Codes beyond the list, such as 26 or the extended result codes, end here. The number in the
    // exception text still identifies them.
    return "UNKNOWN_ERROR";
}

// ---------------------------------------------------------------- buffer

CppSQLite3Buffer::~CppSQLite3Buffer()
{
    clear();
}

// Resetting the pointer lets format, the destructor and callers clear repeatedly without a double
// free.
void CppSQLite3Buffer::clear()
{
    if (m_pBuf)
    {
        sqlite3_free(m_pBuf);
        m_pBuf = nullptr;
    }
}

// Uses SQLite's own printf, whose %Q wraps text in single quotes and doubles the quotes inside, so
// it's becomes 'it''s'. The returned pointer belongs to the buffer and lasts until the next
// format, clear or destruction.
const char* CppSQLite3Buffer::format(const char* szFormat, ...)
{
    // The previous text is freed before the arguments are read, so no argument may point into this
    // buffer's last result.
    clear();
    va_list va;
    va_start(va, szFormat);
    // The result is null when memory runs out, and it is returned to the caller that way.
    m_pBuf = sqlite3_vmprintf(szFormat, va);
    va_end(va);
    return m_pBuf;
}

// ---------------------------------------------------------------- binary

int sqlite3_encode_binary(const unsigned char* in, int n, unsigned char* out)
{
    int aiCount[256] = {0};
    for (int i = 0; i < n; ++i)
        aiCount[in[i]]++;
    // The offset that leaves the fewest bytes equal to 0, 1 or a quote.
    int iOffset = 0;
    int iBest = n * 3 + 1;
    for (int e = 0; e < 256; ++e)
    {
        // Subtracting e turns input e into 0, e + 1 into 1 and e + 39 into a quote, and each of
        // these takes two output bytes. For e = 5 the cost is the number of input bytes equal to
        // 5, 6 or 44. The mask wraps sums beyond 255.
        const int iCost = aiCount[e] + aiCount[(e + 1) & 0xff] + aiCount[(e + '\'') & 0xff];
        if (iCost < iBest)
        {
            iBest = iCost;
            iOffset = e;
        }
    }
    int j = 0;
    // The offset leads the output because the decoder has to add it back to every byte.
    out[j++] = static_cast<unsigned char>(iOffset);
    for (int i = 0; i < n; ++i)
    {
        const int c = (in[i] - iOffset) & 0xff;
        if (c == 0 || c == 1 || c == '\'')
        {
            // An escape is a 1 followed by the value plus one: 0 becomes 1 1, 1 becomes 1 2 and a
            // quote (39) becomes 1 40. The added one keeps a zero out of the pair, since a zero
            // ends the text.
            out[j++] = 1;
            out[j++] = static_cast<unsigned char>(c + 1);
        }
        else
        {
            out[j++] = static_cast<unsigned char>(c);
        }
    }
    // The terminator is not part of the returned length, which is why setBinary adds one when it
    // trims its buffer.
    out[j] = 0;
    return j;
}

// Returns the number of decoded bytes, or -1 for text it rejects. Each output byte uses up one or
// two input bytes, so out never needs more room than the encoded text.
int sqlite3_decode_binary(const unsigned char* in, unsigned char* out)
{
    if (in[0] == 0)
        return -1;
    const int iOffset = *in++;
    int i = 0;
    for (int c = *in++; c != 0; c = *in++)
    {
        if (c == 1)
        {
            c = *in++;
            // Only 1, 2 and 40 can follow the escape mark. Anything else, including the end of the
            // text, means damaged input.
            if (c != 1 && c != 2 && c != '\'' + 1)
                return -1;
            c -= 1;
        }
        // The cast undoes the encoder's wrap-around. With offset 200, input 44 was stored as 100,
        // and 100 + 200 = 300 becomes 44 again.
        out[i++] = static_cast<unsigned char>(c + iOffset);
    }
    return i;
}

// Encodes directly into m_vBuf, whose old content is overwritten first, so pBuf must not point
// into this object's own buffer.
void CppSQLite3Binary::setBinary(const unsigned char* pBuf, int nLen)
{
    // Allows for the worst case, in which every byte is escaped. Ten input bytes need at most 1 +
    // 20 + 1 = 22 bytes, and 23 are reserved.
    m_vBuf.assign(static_cast<size_t>(2 + nLen * 2 + 1), 0);
    const int n = sqlite3_encode_binary(pBuf, nLen, m_vBuf.data());
    m_vBuf.resize(static_cast<size_t>(n) + 1);
    m_nBinaryLen = nLen;
    m_bEncoded = true;
}

// The text must end with a zero byte because strlen measures it. Its content is not checked here,
// so damaged text only shows up as an exception from getBinary.
void CppSQLite3Binary::setEncoded(const unsigned char* pBuf)
{
    const size_t n = strlen(reinterpret_cast<const char*>(pBuf));
    m_vBuf.assign(pBuf, pBuf + n + 1);
    m_bEncoded = true;
}

// The object holds one form at a time and m_bEncoded tells which. Switching the form replaces the
// buffer, so pointers obtained earlier from getBinary or allocBuffer become invalid.
const unsigned char* CppSQLite3Binary::getEncoded()
{
    if (!m_bEncoded)
    {
        // The raw bytes are copied out because setBinary overwrites m_vBuf before it reads its
        // source.
        std::vector<unsigned char> vRaw(m_vBuf.begin(), m_vBuf.begin() + m_nBinaryLen);
        setBinary(vRaw.data(), m_nBinaryLen);
    }
    return m_vBuf.data();
}

// Decodes into a separate vector that is swapped in after success, so the encoded text is still
// there when the exception is thrown.
const unsigned char* CppSQLite3Binary::getBinary()
{
    if (m_bEncoded)
    {
        std::vector<unsigned char> vOut(m_vBuf.size() + 1, 0);
        const int n = m_vBuf.empty() ? -1 : sqlite3_decode_binary(m_vBuf.data(), vOut.data());
        if (n == -1)
            ThrowOwn("Cannot decode binary");
        vOut.resize(static_cast<size_t>(n));
        m_vBuf.swap(vOut);
        m_nBinaryLen = n;
        m_bEncoded = false;
    }
    return m_vBuf.data();
}

// After setBinary or setEncoded the buffer holds encoded text, and setEncoded stores no length at
// all, so getBinary has to run first.
int CppSQLite3Binary::getBinaryLength()
{
    getBinary();
    return m_nBinaryLen;
}

// Hands out nLen zeroed bytes for the caller to fill through the pointer. The content counts as
// raw, so getEncoded encodes whatever was written there.
unsigned char* CppSQLite3Binary::allocBuffer(int nLen)
{
    clear();
    m_vBuf.assign(static_cast<size_t>(nLen), 0);
    m_nBinaryLen = nLen;
    m_bEncoded = false;
    return m_vBuf.data();
}

void CppSQLite3Binary::clear()
{
    m_vBuf.clear();
    m_nBinaryLen = 0;
    m_bEncoded = false;
}

// ---------------------------------------------------------------- query

CppSQLite3Query::CppSQLite3Query() : m_pDB(nullptr), m_pVM(nullptr), m_bEof(true), m_nCols(0), m_bOwnVM(false) {}

// The statement has already been stepped by the creator, and bEof reports the outcome of that
// step. bOwnVM decides whether this cursor finalizes the statement.
CppSQLite3Query::CppSQLite3Query(sqlite3* pDB, sqlite3_stmt* pVM, bool bEof, bool bOwnVM)
    : m_pDB(pDB), m_pVM(pVM), m_bEof(bEof), m_nCols(sqlite3_column_count(pVM)), m_bOwnVM(bOwnVM)
{
}

// Copying works as a move: the statement passes to the new cursor and the source loses it. Two
// owners would finalize the same statement twice.
CppSQLite3Query::CppSQLite3Query(const CppSQLite3Query& rQuery) : CppSQLite3Query()
{
    takeFrom(rQuery);
}

CppSQLite3Query::CppSQLite3Query(CppSQLite3Query&& rQuery) noexcept : CppSQLite3Query()
{
    takeFrom(rQuery);
}

CppSQLite3Query& CppSQLite3Query::operator=(const CppSQLite3Query& rQuery)
{
    if (this != &rQuery)
    {
        // An owned statement must be finalized first, or takeFrom would overwrite the last pointer
        // to it.
        finalizeQuietly();
        takeFrom(rQuery);
    }
    return *this;
}

CppSQLite3Query& CppSQLite3Query::operator=(CppSQLite3Query&& rQuery) noexcept
{
    if (this != &rQuery)
    {
        finalizeQuietly();
        takeFrom(rQuery);
    }
    return *this;
}

CppSQLite3Query::~CppSQLite3Query()
{
    finalizeQuietly();
}

// Accepts a const source so that the copy operations can use it too, which requires the members it
// resets in rQuery to be mutable. The target must hold no statement and no lookups, as after
// default construction or finalizeQuietly.
void CppSQLite3Query::takeFrom(const CppSQLite3Query& rQuery)
{
    m_pDB = rQuery.m_pDB;
    m_pVM = rQuery.m_pVM;
    m_bEof = rQuery.m_bEof;
    m_nCols = rQuery.m_nCols;
    m_bOwnVM = rQuery.m_bOwnVM;
    m_vLookups.swap(rQuery.m_vLookups);
    m_iLookupPos = rQuery.m_iLookupPos;
    m_iLookupCount = rQuery.m_iLookupCount;
    rQuery.m_pVM = nullptr;
    rQuery.m_bOwnVM = false;
    rQuery.m_vLookups.clear();
    rQuery.m_iLookupPos = 0;
    rQuery.m_iLookupCount = 0;
}

// Ignores the result of sqlite3_finalize because the destructor and the noexcept move assignment
// must not throw. finalize is the variant that reports the error.
void CppSQLite3Query::finalizeQuietly()
{
    if (m_pVM && m_bOwnVM)
        sqlite3_finalize(m_pVM);
    m_pVM = nullptr;
    m_vLookups.clear();
    m_iLookupPos = 0;
    m_iLookupCount = 0;
}

void CppSQLite3Query::throwNoVM()
{
    ThrowOwn(NULL_VM);
}

void CppSQLite3Query::throwBadIndex()
{
    ThrowOwn(BAD_FIELD_INDEX);
}

int CppSQLite3Query::numFields() const
{
    checkVM();
    return m_nCols;
}

// Searches the columns from left to right with case-sensitive comparison, so the first of several
// columns with the same name wins. An unknown name throws.
int CppSQLite3Query::findField(std::string_view sField) const
{
    for (int i = 0; i < m_nCols; ++i)
    {
        const char* szName = sqlite3_column_name(m_pVM, i);
        // A string_view need not be terminated, so its characters are compared first and the
        // column name must then end. "ID" agrees with the first two characters of "IDApp" but
        // finds 'A' where the end should be.
        if (szName && strncmp(szName, sField.data(), sField.size()) == 0 && szName[sField.size()] == '\0')
            return i;
    }
    ThrowOwn(BAD_FIELD_NAME);
}

int CppSQLite3Query::fieldIndex(const char* szField) const
{
    checkVM();
    // A string_view must not be built from a null pointer, so this check has to come first.
    if (szField == nullptr)
        ThrowOwn(BAD_FIELD_NAME);
    return fieldIndex(std::string_view(szField));
}

// Records field names with their column index in the order in which a row asks for them. nextRow
// returns m_iLookupPos to 0, so the list can serve later rows that read in the same order. While
// recorded entries remain ahead of the position, a name that arrives here is out of order and is
// searched for without changing the list.
int CppSQLite3Query::lookUpField(std::string_view sField) const
{
    checkVM();
    if (m_iLookupPos < m_iLookupCount)
        return findField(sField); // this row reads in another order
    const int iIndex = findField(sField);
    // The list stops growing at 256 entries; further names are searched for each time.
    if (m_vLookups.size() < 256)
    {
        m_vLookups.emplace_back(sField, iIndex);
        m_iLookupCount = m_vLookups.size();
        ++m_iLookupPos;
    }
    return iIndex;
}

const char* CppSQLite3Query::fieldName(int nCol) const
{
    checkIndex(nCol);
    return sqlite3_column_name(m_pVM, nCol);
}

const char* CppSQLite3Query::fieldDeclType(int nCol) const
{
    checkIndex(nCol);
    return sqlite3_column_decltype(m_pVM, nCol);
}

// The type has to be asked for before the value is read, because SQLite leaves it undefined after
// a conversion. The getters below follow that order.
int CppSQLite3Query::fieldDataType(int nCol) const
{
    checkIndex(nCol);
    return sqlite3_column_type(m_pVM, nCol);
}

const char* CppSQLite3Query::fieldValue(const char* szField) const
{
    return fieldValue(fieldIndex(szField));
}

int CppSQLite3Query::getIntField(const char* szField, int nNullValue) const
{
    return getIntField(fieldIndex(szField), nNullValue);
}

double CppSQLite3Query::getFloatField(int nField, double fNullValue) const
{
    if (fieldDataType(nField) == SQLITE_NULL)
        return fNullValue;
    return sqlite3_column_double(m_pVM, nField);
}

double CppSQLite3Query::getFloatField(const char* szField, double fNullValue) const
{
    return getFloatField(fieldIndex(szField), fNullValue);
}

// The text belongs to SQLite and is valid until the cursor moves, the statement is reset or
// finalized, or the column is converted to another type. Callers that keep it longer must copy it.
// For SQL NULL, szNullValue itself is returned.
const char* CppSQLite3Query::getStringField(int nField, const char* szNullValue) const
{
    if (fieldDataType(nField) == SQLITE_NULL)
        return szNullValue;
    return reinterpret_cast<const char*>(sqlite3_column_text(m_pVM, nField));
}

const char* CppSQLite3Query::getStringField(const char* szField, const char* szNullValue) const
{
    return getStringField(fieldIndex(szField), szNullValue);
}

// Both SQL NULL and an empty blob give a null pointer with nLen 0; fieldIsNull tells them apart.
const unsigned char* CppSQLite3Query::getBlobField(int nField, int& nLen) const
{
    checkIndex(nField);
    // The data is fetched before the size because fetching may convert the value and so change its
    // length.
    const unsigned char* pData = static_cast<const unsigned char*>(sqlite3_column_blob(m_pVM, nField));
    nLen = sqlite3_column_bytes(m_pVM, nField);
    return pData;
}

const unsigned char* CppSQLite3Query::getBlobField(const char* szField, int& nLen) const
{
    return getBlobField(fieldIndex(szField), nLen);
}

bool CppSQLite3Query::fieldIsNull(int nField) const
{
    return fieldDataType(nField) == SQLITE_NULL;
}

bool CppSQLite3Query::fieldIsNull(const char* szField) const
{
    return fieldIsNull(fieldIndex(szField));
}

bool CppSQLite3Query::eof() const
{
    checkVM();
    return m_bEof;
}

// Moves to the next row or sets m_bEof. Any other step result ends the cursor and throws.
void CppSQLite3Query::nextRow()
{
    checkVM();
    const int iStep = sqlite3_step(m_pVM);
    m_iLookupPos = 0;
    if (iStep == SQLITE_DONE)
    {
        m_bEof = true;
        return;
    }
    if (iStep == SQLITE_ROW)
        return;
    // Either call returns the error code of the failed step. A borrowed statement is only reset,
    // since its CppSQLite3Statement still has to finalize it.
    const int iCode = m_bOwnVM ? sqlite3_finalize(m_pVM) : sqlite3_reset(m_pVM);
    // The pointer is dropped in both cases, so the destructor does not touch the statement again.
    m_pVM = nullptr;
    m_vLookups.clear();
    m_iLookupPos = 0;
    m_iLookupCount = 0;
    ThrowConnection(iCode, m_pDB);
}

// Ends an owned statement and reports its pending error. A borrowed statement is left alone and
// stays active until its CppSQLite3Statement resets it.
void CppSQLite3Query::finalize()
{
    if (m_pVM && m_bOwnVM)
    {
        const int iCode = sqlite3_finalize(m_pVM);
        // Cleared before the possible throw, so that the destructor cannot finalize the statement
        // a second time.
        m_pVM = nullptr;
        m_vLookups.clear();
        m_iLookupPos = 0;
        if (iCode != SQLITE_OK)
            ThrowConnection(iCode, m_pDB);
    }
}

// ---------------------------------------------------------------- table

CppSQLite3Table::CppSQLite3Table() : m_nCols(0), m_nRows(0), m_nCurrentRow(0), m_paszResults(nullptr) {}

// Takes over an array made by sqlite3_get_table, in which the column names come first and the rows
// follow.
CppSQLite3Table::CppSQLite3Table(char** paszResults, int nRows, int nCols)
    : m_nCols(nCols), m_nRows(nRows), m_nCurrentRow(0), m_paszResults(paszResults)
{
}

CppSQLite3Table::CppSQLite3Table(CppSQLite3Table&& rTable) noexcept
    : m_nCols(rTable.m_nCols), m_nRows(rTable.m_nRows), m_nCurrentRow(rTable.m_nCurrentRow), m_paszResults(rTable.m_paszResults)
{
    // With its pointer gone, the source frees nothing, and checkResults makes its accessors throw
    // although its counts remain.
    rTable.m_paszResults = nullptr;
}

CppSQLite3Table& CppSQLite3Table::operator=(CppSQLite3Table&& rTable) noexcept
{
    if (this != &rTable)
    {
        // Frees the array held so far before its pointer is replaced.
        finalize();
        m_paszResults = rTable.m_paszResults;
        rTable.m_paszResults = nullptr;
        m_nCols = rTable.m_nCols;
        m_nRows = rTable.m_nRows;
        m_nCurrentRow = rTable.m_nCurrentRow;
    }
    return *this;
}

CppSQLite3Table::~CppSQLite3Table()
{
    finalize();
}

void CppSQLite3Table::finalize()
{
    if (m_paszResults)
    {
        // The array must go back through sqlite3_free_table, which also frees the strings in it.
        sqlite3_free_table(m_paszResults);
        m_paszResults = nullptr;
    }
}

void CppSQLite3Table::checkResults() const
{
    if (m_paszResults == nullptr)
        ThrowOwn(NULL_RESULTS);
}

int CppSQLite3Table::numFields() const
{
    checkResults();
    return m_nCols;
}

int CppSQLite3Table::numRows() const
{
    checkResults();
    return m_nRows;
}

const char* CppSQLite3Table::fieldName(int nCol) const
{
    checkResults();
    if (nCol < 0 || nCol >= m_nCols)
        ThrowOwn(BAD_FIELD_INDEX);
    return m_paszResults[nCol];
}

const char* CppSQLite3Table::fieldValue(int nField) const
{
    checkResults();
    if (nField < 0 || nField >= m_nCols)
        ThrowOwn(BAD_FIELD_INDEX);
    // The added one skips the column names. With 3 columns, field 1 of row 0 is at (0 + 1) * 3 + 1
    // = 4. A null entry stands for SQL NULL.
    return m_paszResults[(m_nCurrentRow + 1) * m_nCols + nField];
}

// Searches the names at the front of the array with case-sensitive comparison, and the first match
// wins. A null or unknown name throws.
int CppSQLite3Table::columnOf(const char* szField) const
{
    checkResults();
    if (szField)
    {
        for (int i = 0; i < m_nCols; ++i)
        {
            if (m_paszResults[i] && strcmp(szField, m_paszResults[i]) == 0)
                return i;
        }
    }
    ThrowOwn(BAD_FIELD_NAME);
}

const char* CppSQLite3Table::fieldValue(const char* szField) const
{
    return fieldValue(columnOf(szField));
}

int CppSQLite3Table::getIntField(int nField, int nNullValue) const
{
    const char* szValue = fieldValue(nField);
    return szValue ? TextToInt(szValue) : nNullValue;
}

int CppSQLite3Table::getIntField(const char* szField, int nNullValue) const
{
    return getIntField(columnOf(szField), nNullValue);
}

double CppSQLite3Table::getFloatField(int nField, double fNullValue) const
{
    const char* szValue = fieldValue(nField);
    return szValue ? strtod(szValue, nullptr) : fNullValue;
}

double CppSQLite3Table::getFloatField(const char* szField, double fNullValue) const
{
    return getFloatField(columnOf(szField), fNullValue);
}

const char* CppSQLite3Table::getStringField(int nField, const char* szNullValue) const
{
    const char* szValue = fieldValue(nField);
    return szValue ? szValue : szNullValue;
}

const char* CppSQLite3Table::getStringField(const char* szField, const char* szNullValue) const
{
    return getStringField(columnOf(szField), szNullValue);
}

bool CppSQLite3Table::fieldIsNull(int nField) const
{
    return fieldValue(nField) == nullptr;
}

bool CppSQLite3Table::fieldIsNull(const char* szField) const
{
    return fieldIsNull(columnOf(szField));
}

// Rows count from 0 to m_nRows - 1, so an empty result accepts no index. The field getters read
// the row chosen here.
void CppSQLite3Table::setRow(int nRow)
{
    checkResults();
    if (nRow < 0 || nRow >= m_nRows)
        ThrowOwn("Invalid row index requested");
    m_nCurrentRow = nRow;
}

// ---------------------------------------------------------------- statement

CppSQLite3Statement::CppSQLite3Statement() : m_pDB(nullptr), m_pVM(nullptr) {}

CppSQLite3Statement::CppSQLite3Statement(sqlite3* pDB, sqlite3_stmt* pVM) : m_pDB(pDB), m_pVM(pVM) {}

CppSQLite3Statement::CppSQLite3Statement(CppSQLite3Statement&& rStatement) noexcept
    : m_pDB(rStatement.m_pDB), m_pVM(rStatement.m_pVM)
{
    // Leaves a single owner, so the statement is finalized once.
    rStatement.m_pVM = nullptr;
}

CppSQLite3Statement& CppSQLite3Statement::operator=(CppSQLite3Statement&& rStatement) noexcept
{
    if (this != &rStatement)
    {
        // The old statement is finalized without looking at the result, since a noexcept function
        // must not throw.
        if (m_pVM)
            sqlite3_finalize(m_pVM);
        m_pDB = rStatement.m_pDB;
        m_pVM = rStatement.m_pVM;
        rStatement.m_pVM = nullptr;
    }
    return *this;
}

CppSQLite3Statement::~CppSQLite3Statement()
{
    if (m_pVM)
        sqlite3_finalize(m_pVM);
}

void CppSQLite3Statement::checkDB() const
{
    if (m_pDB == nullptr)
        ThrowOwn(DB_NOT_OPEN);
}

void CppSQLite3Statement::checkVM() const
{
    if (m_pVM == nullptr)
        ThrowOwn(NULL_VM);
}

// Runs the statement to its end, returns the number of changed rows and resets it for the next
// run. Bound values survive the reset, so only parameters that differ need binding again.
int CppSQLite3Statement::execDML()
{
    checkDB();
    checkVM();
    const int iStep = sqlite3_step(m_pVM);
    if (iStep != SQLITE_DONE)
    {
        const int iCode = sqlite3_reset(m_pVM);
        // A statement that yields a row is also refused here. Its reset succeeds, so the step code
        // SQLITE_ROW is reported in place of SQLITE_OK.
        ThrowConnection(iCode != SQLITE_OK ? iCode : iStep, m_pDB);
    }
    // SQLite counts the latest INSERT, UPDATE or DELETE of the connection, so other statements
    // leave an older count in place.
    const int iChanges = sqlite3_changes(m_pDB);
    const int iReset = sqlite3_reset(m_pVM);
    if (iReset != SQLITE_OK)
        ThrowConnection(iReset, m_pDB);
    return iChanges;
}

// Passes false for ownership: the cursor borrows the statement, which must outlive it. Call reset
// before binding new values, because SQLite refuses to bind while a run is still active.
CppSQLite3Query CppSQLite3Statement::execQuery()
{
    checkDB();
    checkVM();
    const int iStep = sqlite3_step(m_pVM);
    if (iStep == SQLITE_DONE)
        return CppSQLite3Query(m_pDB, m_pVM, true, false);
    if (iStep == SQLITE_ROW)
        return CppSQLite3Query(m_pDB, m_pVM, false, false);
    ThrowConnection(sqlite3_reset(m_pVM), m_pDB);
}

// Parameters count from 1. A null szValue binds SQL NULL.
void CppSQLite3Statement::bind(int nParam, const char* szValue)
{
    checkVM();
    // The -1 makes SQLite read up to the terminator, and SQLITE_TRANSIENT makes it copy the text,
    // so the caller may release the string after the call.
    const int iCode = sqlite3_bind_text(m_pVM, nParam, szValue, -1, SQLITE_TRANSIENT);
    if (iCode != SQLITE_OK)
        throw CppSQLite3Exception(iCode, "Error binding string param", false);
}

void CppSQLite3Statement::bind(int nParam, int nValue)
{
    checkVM();
    const int iCode = sqlite3_bind_int(m_pVM, nParam, nValue);
    if (iCode != SQLITE_OK)
        throw CppSQLite3Exception(iCode, "Error binding int param", false);
}

void CppSQLite3Statement::bind(int nParam, double dValue)
{
    checkVM();
    const int iCode = sqlite3_bind_double(m_pVM, nParam, dValue);
    if (iCode != SQLITE_OK)
        throw CppSQLite3Exception(iCode, "Error binding double param", false);
}

// nLen is in bytes, and SQLite copies the data here as well. A null pointer binds SQL NULL,
// whereas a valid pointer with length 0 binds an empty blob.
void CppSQLite3Statement::bind(int nParam, const unsigned char* blobValue, int nLen)
{
    checkVM();
    const int iCode = sqlite3_bind_blob(m_pVM, nParam, blobValue, nLen, SQLITE_TRANSIENT);
    if (iCode != SQLITE_OK)
        throw CppSQLite3Exception(iCode, "Error binding blob param", false);
}

void CppSQLite3Statement::bindNull(int nParam)
{
    checkVM();
    const int iCode = sqlite3_bind_null(m_pVM, nParam);
    if (iCode != SQLITE_OK)
        throw CppSQLite3Exception(iCode, "Error binding NULL param", false);
}

// Makes the statement ready to run or bind again. SQLite repeats the error of a failed last step
// here, so this can throw even though the reset took place.
void CppSQLite3Statement::reset()
{
    if (m_pVM)
    {
        const int iCode = sqlite3_reset(m_pVM);
        if (iCode != SQLITE_OK)
            ThrowConnection(iCode, m_pDB);
    }
}

void CppSQLite3Statement::finalize()
{
    if (m_pVM)
    {
        const int iCode = sqlite3_finalize(m_pVM);
        // Cleared before the possible throw, so the destructor does not finalize again.
        m_pVM = nullptr;
        if (iCode != SQLITE_OK)
            ThrowConnection(iCode, m_pDB);
    }
}

// ---------------------------------------------------------------- connection

CppSQLite3DB::CppSQLite3DB() : m_pDB(nullptr), m_nBusyTimeoutMs(60000) {}

CppSQLite3DB::~CppSQLite3DB()
{
    close();
}

void CppSQLite3DB::open(const char* szFile)
{
    openWithFlags(szFile, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void CppSQLite3DB::openReadOnly(const char* szFile)
{
    openWithFlags(szFile, SQLITE_OPEN_READONLY);
}

// Closes the current connection first, so one object can be reopened on another file.
void CppSQLite3DB::openWithFlags(const char* szFile, int iFlags)
{
    close();
    // A connection and its cursors are used from one thread, so SQLite's
    // per-call connection mutex is not needed.
    const int iCode = sqlite3_open_v2(szFile, &m_pDB, iFlags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (iCode != SQLITE_OK)
    {
        // SQLite usually provides a handle even when opening fails. The message is read through
        // it, so the exception has to be built before close releases it.
        CppSQLite3Exception e(iCode, m_pDB ? sqlite3_errmsg(m_pDB) : "", false);
        close();
        throw e;
    }
    // The timeout belongs to a connection, so the stored value is applied again after each
    // successful open.
    setBusyTimeout(m_nBusyTimeoutMs);
}

void CppSQLite3DB::close()
{
    if (m_pDB)
    {
        // With sqlite3_close_v2 a connection that still has open statements stays allocated until
        // the last of them is finalized.
        sqlite3_close_v2(m_pDB);
        m_pDB = nullptr;
    }
}

void CppSQLite3DB::checkDB() const
{
    if (m_pDB == nullptr)
        ThrowOwn(DB_NOT_OPEN);
}

bool CppSQLite3DB::tableExists(const char* szTable)
{
    std::string sSQL = "select count(*) from sqlite_master where type='table' and name='";
    sSQL += szTable ? szTable : "";
    sSQL += "'";
    return execScalar(sSQL.c_str()) > 0;
}

// Runs all statements in the text, separated by semicolons, but the returned count covers just the
// latest INSERT, UPDATE or DELETE.
int CppSQLite3DB::execDML(const char* szSQL)
{
    checkDB();
    char* szError = nullptr;
    const int iCode = sqlite3_exec(m_pDB, szSQL, nullptr, nullptr, &szError);
    // SQLite allocated szError, so true hands it to the exception for freeing.
    if (iCode != SQLITE_OK)
        throw CppSQLite3Exception(iCode, szError, true);
    return sqlite3_changes(m_pDB);
}

sqlite3_stmt* CppSQLite3DB::compile(const char* szSQL)
{
    checkDB();
    sqlite3_stmt* pVM = nullptr;
    // Only the first statement in the text is compiled; the null tail argument discards the rest.
    const int iCode = sqlite3_prepare_v2(m_pDB, szSQL, -1, &pVM, nullptr);
    if (iCode != SQLITE_OK)
        throw CppSQLite3Exception(iCode, nullptr, false);
    if (pVM == nullptr)
        ThrowOwn(NULL_VM); // the text held no statement
    return pVM;
}

// The ownership argument is left at its default, unlike in CppSQLite3Statement::execQuery, which
// passes false.
CppSQLite3Query CppSQLite3DB::execQuery(const char* szSQL)
{
    sqlite3_stmt* pVM = compile(szSQL);
    const int iStep = sqlite3_step(pVM);
    if (iStep == SQLITE_DONE)
        return CppSQLite3Query(m_pDB, pVM, true);
    if (iStep == SQLITE_ROW)
        return CppSQLite3Query(m_pDB, pVM, false);
    // Finalizing releases the statement and returns the error code of the failed step, so no
    // statement is left behind.
    ThrowConnection(sqlite3_finalize(pVM), m_pDB);
}

// Reads the first column of the first row as an integer. A result without rows throws, while SQL
// NULL counts as 0.
int CppSQLite3DB::execScalar(const char* szSQL)
{
    CppSQLite3Query oQuery = execQuery(szSQL);
    if (oQuery.eof() || oQuery.numFields() < 1)
        ThrowOwn("Invalid scalar query");
    const char* szValue = oQuery.fieldValue(0);
    return szValue ? TextToInt(szValue) : 0;
}

// Reads the complete result at once, so the table needs no open statement afterwards. The returned
// object takes over the array and frees it.
CppSQLite3Table CppSQLite3DB::getTable(const char* szSQL)
{
    checkDB();
    char** paszResults = nullptr;
    char* szError = nullptr;
    int nRows = 0;
    int nCols = 0;
    const int iCode = sqlite3_get_table(m_pDB, szSQL, &paszResults, &nRows, &nCols, &szError);
    if (iCode != SQLITE_OK)
        throw CppSQLite3Exception(iCode, szError, true);
    return CppSQLite3Table(paszResults, nRows, nCols);
}

CppSQLite3Statement CppSQLite3DB::compileStatement(const char* szSQL)
{
    return CppSQLite3Statement(m_pDB, compile(szSQL));
}

sqlite_int64 CppSQLite3DB::lastRowId() const
{
    return sqlite3_last_insert_rowid(m_pDB);
}

// The value is stored even without a connection, so it may be set before open.
void CppSQLite3DB::setBusyTimeout(int nMillisecs)
{
    m_nBusyTimeoutMs = nMillisecs;
    if (m_pDB)
        sqlite3_busy_timeout(m_pDB, m_nBusyTimeoutMs);
}
