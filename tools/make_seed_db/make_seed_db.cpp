// make_seed_db <output> <file.sql>...
// Runs the SQL files, in the order given and each in one transaction, into a
// new database next to the output and renames it over the output once every
// file has run. A failing statement stops the build with its file and line.
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
// An empty file still counts as read: copying nothing marks out as failed, not in, and only in is
// tested.
bool ReadText(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream out;
    out << in.rdbuf();
    text = out.str();
    return !in.bad();
}

// Counts the newlines before the offset, starting at 1. In "a;\nb;" offset 3 is the b, with one
// newline ahead of it, so the result is 2.
int LineOf(const std::string& sql, size_t offset)
{
    int line = 1;
    for (size_t i = 0; i < offset && i < sql.size(); ++i)
        line += sql[i] == '\n' ? 1 : 0;
    return line;
}

std::string Excerpt(const char* start, const char* end)
{
    std::string text(start, end);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == ';'))
        text.pop_back();
    const size_t kMax = 300;
    if (text.size() > kMax)
        text = text.substr(0, kMax) + " ...";
    return text;
}

// Runs one statement; a failure names the file, the line and the statement.
bool RunStatement(sqlite3* db, const std::string& path, const std::string& sql, const char*& cursor)
{
    const char* start = cursor;
    while (*start == ' ' || *start == '\n' || *start == '\t' || *start == '\r')
        ++start;
    sqlite3_stmt* stmt = nullptr;
    // Compiles just the first statement at start and moves cursor past it, which is how RunFile's
    // loop reaches the next one.
    int rc = sqlite3_prepare_v2(db, start, -1, &stmt, &cursor);
    // A null stmt with SQLITE_OK means only blanks or a comment were left; that counts as success
    // with nothing to step.
    if (rc == SQLITE_OK && stmt != nullptr)
    {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        {
        }
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK)
    {
        const char* end = cursor > start ? cursor : start + std::strlen(start);
        std::fprintf(stderr, "make_seed_db: %s:%d: %s\n  in: %s\n", path.c_str(), LineOf(sql, start - sql.c_str()),
                     sqlite3_errmsg(db), Excerpt(start, end).c_str());
    }
    // Finalized after the message is printed, because sqlite3_errmsg reports on the latest call. A
    // statement left open would make sqlite3_close fail with SQLITE_BUSY.
    sqlite3_finalize(stmt);
    return rc == SQLITE_OK;
}

// Each file runs in one transaction of its own.
bool RunFile(sqlite3* db, const std::string& path)
{
    std::string sql;
    if (!ReadText(path, sql))
    {
        std::fprintf(stderr, "make_seed_db: cannot read %s\n", path.c_str());
        return false;
    }
    if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
    {
        std::fprintf(stderr, "make_seed_db: %s: cannot begin: %s\n", path.c_str(), sqlite3_errmsg(db));
        return false;
    }
    const char* cursor = sql.c_str();
    bool ok = true;
    while (ok && *cursor != '\0')
        ok = RunStatement(db, path, sql, cursor);
    if (ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
    {
        std::fprintf(stderr, "make_seed_db: %s: cannot commit: %s\n", path.c_str(), sqlite3_errmsg(db));
        ok = false;
    }
    // A failed COMMIT can leave the transaction open, so it is rolled back too. If SQLite has
    // already rolled back by itself, this ROLLBACK merely fails, and its result is ignored.
    if (!ok)
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

bool BuildInto(const std::string& temp, int count, char** files)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
              == SQLITE_OK;
    // A failed open usually still hands back a handle, which carries the message and has to be
    // closed below.
    if (!ok)
        std::fprintf(stderr, "make_seed_db: cannot create %s: %s\n", temp.c_str(), sqlite3_errmsg(db));
    for (int i = 0; ok && i < count; ++i)
        ok = RunFile(db, files[i]);
    if (sqlite3_close(db) != SQLITE_OK)
        ok = false;
    return ok;
}
}

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: make_seed_db <output> <file.sql>...\n");
        return 2;
    }
    const std::string output = argv[1];
    const std::string temp = output + ".tmp";
    // A leftover from an interrupted run would otherwise be opened with its old tables in place.
    unlink(temp.c_str());
    if (!BuildInto(temp, argc - 2, argv + 2))
    {
        unlink(temp.c_str());
        return 1;
    }
    // The temporary file sits beside the output, so the rename stays on one filesystem and
    // replaces the old database in one step.
    if (std::rename(temp.c_str(), output.c_str()) != 0)
    {
        std::perror("make_seed_db: rename");
        unlink(temp.c_str());
        return 1;
    }
    return 0;
}
