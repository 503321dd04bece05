/*
 * Pins down what the SQLite wrapper promises its callers, using a real database file: error codes
 * and message texts, cursors that hand over their statement when copied, scalar, update and table
 * reads, field lookup by name, SQL quoting and the text encoding of binary data. The database
 * tests share a fixture that builds a three-row table T before each of them. Calls expected to
 * fail go through a helper that turns the thrown exception into a value, so code and text can be
 * compared like any result.
 */
#include "CppSQLite3.h"
#include "TestEnvironment.h"

#include <functional>
#include <string>

namespace
{
class CppSQLite3Test : public IsolatedTest
{
protected:
    void SetUp() override
    {
        m_db.open((m_env.Root() + "wrapper.db").c_str());
        // SQLite assigns the omitted ids, so the rows get 1, 2 and 3. The last row is NULL in both
        // other columns, which the null and default-value checks rely on.
        m_db.execDML("CREATE TABLE T (id INTEGER PRIMARY KEY, name TEXT, n INT);"
                     "INSERT INTO T (name, n) VALUES ('one', 1), ('two', 2), (NULL, NULL);");
    }

    // The exception a call raises; code -1 when it raises none.
    static CppSQLite3Exception Raised(const std::function<void()>& call)
    {
        try
        {
            call();
        }
        catch (const CppSQLite3Exception& e)
        {
            return e;
        }
        // No case expects -1, so a call that wrongly succeeds shows up as a mismatch in the
        // caller's comparison.
        return CppSQLite3Exception(-1, "nothing raised", false);
    }

    CppSQLite3DB m_db;
};
} // namespace

TEST_F(CppSQLite3Test, MessagesAndCodes)
{
    // Left unopened and unfilled on purpose: these two objects provoke the "not open" and "no
    // results" errors below.
    CppSQLite3DB closed;
    CppSQLite3Table emptyTable;
    // Codes below 1000 are SQLite result codes, while 1000 is the wrapper's own. The expected
    // message is the complete text, name and code included; a failed execQuery or execScalar
    // leaves the part after the colon empty, whereas execDML adds SQLite's explanation.
    struct SCase
    {
        const char* name;
        std::function<void()> call;
        int code;
        std::string message;
    } const cases[] = {
        {"query syntax", [&] { m_db.execQuery("SELEC 1"); }, 1, "SQLITE_ERROR[1]: "},
        {"scalar syntax", [&] { m_db.execScalar("SELEC 1"); }, 1, "SQLITE_ERROR[1]: "},
        {"dml syntax", [&] { m_db.execDML("SELEC 1"); }, 1, "SQLITE_ERROR[1]: near \"SELEC\": syntax error"},
        {"constraint", [&] { m_db.execDML("INSERT INTO T (id) VALUES (1)"); }, 19,
         "SQLITE_CONSTRAINT[19]: UNIQUE constraint failed: T.id"},
        {"code 26", [] { throw CppSQLite3Exception(26, nullptr, false); }, 26, "UNKNOWN_ERROR[26]: "},
        {"row code", [] { throw CppSQLite3Exception(SQLITE_DONE, "x", false); }, 101, "SQLITE_DONE[101]: x"},
        {"not open", [&] { closed.execDML("SELECT 1"); }, 1000, "CPPSQLITE_ERROR[1000]: Database not open"},
        {"no row", [&] { m_db.execScalar("SELECT n FROM T WHERE 0"); }, 1000, "CPPSQLITE_ERROR[1000]: Invalid scalar query"},
        {"field name", [&] { m_db.execQuery("SELECT name FROM T").fieldIndex("NAME"); }, 1000,
         "CPPSQLITE_ERROR[1000]: Invalid field name requested"},
        {"field index", [&] { m_db.execQuery("SELECT name FROM T").fieldValue(1); }, 1000,
         "CPPSQLITE_ERROR[1000]: Invalid field index requested"},
        {"no cursor", [] { CppSQLite3Query().eof(); }, 1000, "CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer"},
        {"no results", [&] { emptyTable.numRows(); }, 1000, "CPPSQLITE_ERROR[1000]: Null Results pointer"},
        {"row index", [&] { m_db.getTable("SELECT * FROM T").setRow(3); }, 1000,
         "CPPSQLITE_ERROR[1000]: Invalid row index requested"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CppSQLite3Exception e = Raised(c.call);
        EXPECT_EQ(e.errorCode(), c.code);
        EXPECT_EQ(std::string(e.errorMessage()), c.message);
    }
    // 26 lies just past the last code of the low range that the wrapper can name, so 25 and 26
    // mark both sides of that boundary.
    EXPECT_STREQ(CppSQLite3Exception::errorCodeAsString(26), "UNKNOWN_ERROR");
    EXPECT_STREQ(CppSQLite3Exception::errorCodeAsString(25), "SQLITE_RANGE");
}

TEST_F(CppSQLite3Test, CursorMovesOnCopyAndAssignment)
{
    CppSQLite3Query source = m_db.execQuery("SELECT name FROM T ORDER BY id");
    source.nextRow();
    // The copy takes the statement together with its position on row "two", and the source is left
    // without one, so using it raises error 1000.
    CppSQLite3Query copied(source);
    EXPECT_EQ(Raised([&] { source.eof(); }).errorMessage(), std::string("CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer"));
    EXPECT_STREQ(copied.getStringField("name"), "two");

    CppSQLite3Query assigned = m_db.execQuery("SELECT 1");
    // The target already has a statement of its own, so this also covers replacing a live cursor.
    // Afterwards it stands on "two" and the copied object is the empty one.
    assigned = copied;
    EXPECT_EQ(Raised([&] { copied.eof(); }).errorCode(), 1000);
    EXPECT_STREQ(assigned.fieldValue(0), "two");
    // Moves to the third row, whose name is NULL; one more step passes the end.
    assigned.nextRow();
    EXPECT_FALSE(assigned.eof());
    EXPECT_TRUE(assigned.fieldIsNull("name"));
    EXPECT_STREQ(assigned.getStringField("name", "dflt"), "dflt");
    assigned.nextRow();
    EXPECT_TRUE(assigned.eof());
}

TEST_F(CppSQLite3Test, QueriesScalarsAndTables)
{
    EXPECT_TRUE(m_db.execQuery("SELECT * FROM T WHERE 0").eof());
    // An aggregate over no rows still returns one row holding NULL, which reads as 0. A query with
    // no row at all raises an error instead, as the "no row" case shows.
    EXPECT_EQ(m_db.execScalar("SELECT max(n) FROM T WHERE 0"), 0);
    // Text converts like atoi: leading blanks are skipped and reading stops at the first
    // non-digit.
    EXPECT_EQ(m_db.execScalar("SELECT ' 42abc'"), 42);
    // The result is the number of changed rows. The NULL row is filtered out, and n becomes 2 and
    // 3 in the others, hence the 3 read from row 1 below.
    EXPECT_EQ(m_db.execDML("UPDATE T SET n = n + 1 WHERE n IS NOT NULL"), 2);

    CppSQLite3Table table = m_db.getTable("SELECT id, name, n FROM T ORDER BY id");
    ASSERT_EQ(table.numRows(), 3);
    ASSERT_EQ(table.numFields(), 3);
    EXPECT_STREQ(table.fieldName(1), "name");
    table.setRow(1);
    EXPECT_STREQ(table.fieldValue("name"), "two");
    EXPECT_EQ(table.getIntField("n"), 3);
    table.setRow(2);
    EXPECT_TRUE(table.fieldIsNull(1));
    EXPECT_EQ(table.getIntField(2, -7), -7);
    EXPECT_STREQ(table.getStringField("name", "none"), "none");

    m_db.execDML("INSERT INTO T (name) VALUES ('four')");
    EXPECT_EQ(m_db.lastRowId(), 4);
}

TEST_F(CppSQLite3Test, TableExistsOnlyForTables)
{
    // The view and the index share SQLite's schema catalogue with T, yet must not count as tables.
    m_db.execDML("CREATE VIEW V AS SELECT * FROM T; CREATE INDEX I ON T(name);");
    EXPECT_TRUE(m_db.tableExists("T"));
    EXPECT_FALSE(m_db.tableExists("V"));
    EXPECT_FALSE(m_db.tableExists("I"));
    EXPECT_FALSE(m_db.tableExists("Missing"));
}

TEST_F(CppSQLite3Test, FieldNamesAreExactAndFirstWins)
{
    // The columns are a, b, a, B at indexes 0 to 3. Lookup respects case, so "B" gives 3 and "A"
    // matches nothing.
    CppSQLite3Query q = m_db.execQuery("SELECT 1 AS a, 2 AS b, 3 AS a, 4 AS B");
    EXPECT_EQ(q.fieldIndex("a"), 0);
    EXPECT_EQ(q.fieldIndex("b"), 1);
    EXPECT_EQ(q.fieldIndex("a"), 0); // the lookup after "b" must not find the later "a"
    EXPECT_EQ(q.fieldIndex("B"), 3);
    EXPECT_EQ(q.getIntField("a"), 1);
    EXPECT_EQ(Raised([&] { q.fieldIndex("A"); }).errorCode(), 1000);
    EXPECT_EQ(Raised([&] { q.fieldIndex(nullptr); }).errorCode(), 1000);
}

TEST_F(CppSQLite3Test, FailedStepForgetsTheStatement)
{
    // The first row is the plain value 1; the second takes abs() of the smallest 64-bit integer,
    // which overflows. The query therefore opens normally and fails only on the step to row two.
    m_db.execDML("CREATE VIEW Bad AS SELECT 1 AS v UNION ALL SELECT abs(-9223372036854775807-1)");
    CppSQLite3Query q = m_db.execQuery("SELECT v FROM Bad");
    ASSERT_FALSE(q.eof());
    const CppSQLite3Exception e = Raised([&] { q.nextRow(); });
    EXPECT_EQ(e.errorCode(), 1);
    EXPECT_EQ(std::string(e.errorMessage()), "SQLITE_ERROR[1]: integer overflow");
    EXPECT_EQ(Raised([&] { q.eof(); }).errorCode(), 1000);
}

TEST(CppSQLite3BufferTest, QuoteConversions)
{
    CppSQLite3Buffer buffer;
    // %Q adds the surrounding quotes and turns a null pointer into the bare word NULL; %q only
    // doubles quotes inside the text.
    EXPECT_STREQ(buffer.format("%Q", static_cast<const char*>(nullptr)), "NULL");
    EXPECT_STREQ(buffer.format("%Q", "it's"), "'it''s'");
    EXPECT_STREQ(buffer.format("%q", "it's"), "it''s");
    EXPECT_STREQ(buffer.format("%s=%d", "IDServer", -1), "IDServer=-1");
    buffer.clear();
    EXPECT_EQ(static_cast<const char*>(buffer), nullptr);
}

TEST(CppSQLite3BinaryTest, EncodingRoundTripsEveryByte)
{
    unsigned char aData[300];
    // 7 shares no factor with 256, so the first 256 entries already take every byte value once,
    // zero and the single quote included.
    for (int i = 0; i < 300; ++i)
        aData[i] = static_cast<unsigned char>(i * 7);
    CppSQLite3Binary binary;
    binary.setBinary(aData, sizeof(aData));
    // Building the string stops at the first zero byte, so a zero left in the encoded text would
    // shorten it and fail the length check after decoding.
    const std::string sEncoded(reinterpret_cast<const char*>(binary.getEncoded()));
    EXPECT_EQ(sEncoded.find('\''), std::string::npos);

    CppSQLite3Binary decoded;
    decoded.setEncoded(reinterpret_cast<const unsigned char*>(sEncoded.c_str()));
    ASSERT_EQ(decoded.getBinaryLength(), 300);
    EXPECT_EQ(memcmp(decoded.getBinary(), aData, sizeof(aData)), 0);

    CppSQLite3Binary malformed;
    // The literal is split because a and b are hex digits and would otherwise be absorbed into the
    // \x05 escape. setEncoded accepts the text; the error comes when getBinary decodes it.
    malformed.setEncoded(reinterpret_cast<const unsigned char*>("\x05"
                                                                "ab\x01"
                                                                "z"));
    try
    {
        malformed.getBinary();
        ADD_FAILURE() << "no exception";
    }
    catch (const CppSQLite3Exception& e)
    {
        EXPECT_STREQ(e.errorMessage(), "CPPSQLITE_ERROR[1000]: Cannot decode binary");
    }
}
