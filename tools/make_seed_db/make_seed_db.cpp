// make_seed_db <output> <file.sql>...
// Runs the SQL files, in the order given, into a new database next to the
// output and renames it over the output once every file has run.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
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

bool RunFile(sqlite3* db, const std::string& path)
{
    std::string sql;
    if (!ReadText(path, sql))
    {
        std::fprintf(stderr, "make_seed_db: cannot read %s\n", path.c_str());
        return false;
    }
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
    {
        std::fprintf(stderr, "make_seed_db: %s: %s\n", path.c_str(), error ? error : "unknown error");
        sqlite3_free(error);
        return false;
    }
    return true;
}

bool BuildInto(const std::string& temp, int count, char** files)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(temp.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
              == SQLITE_OK;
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
    unlink(temp.c_str());
    if (!BuildInto(temp, argc - 2, argv + 2))
    {
        unlink(temp.c_str());
        return 1;
    }
    if (std::rename(temp.c_str(), output.c_str()) != 0)
    {
        std::perror("make_seed_db: rename");
        unlink(temp.c_str());
        return 1;
    }
    return 0;
}
