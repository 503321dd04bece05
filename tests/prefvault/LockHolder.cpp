// Another program on the settings file: opens it, takes the write lock with
// BEGIN IMMEDIATE, runs the given SQL, says "locked" on stdout and holds the
// lock for the given milliseconds, or until stdin closes when given "stdin".
// Then it commits.
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        fprintf(stderr, "usage: %s <database> <milliseconds|stdin> [sql]\n", argv[0]);
        return 2;
    }
    sqlite3* pDB = nullptr;
    if (sqlite3_open(argv[1], &pDB) != SQLITE_OK)
        return 3;
    sqlite3_busy_timeout(pDB, 10000);
    char* szError = nullptr;
    if (sqlite3_exec(pDB, "BEGIN IMMEDIATE", nullptr, nullptr, &szError) != SQLITE_OK)
    {
        fprintf(stderr, "begin: %s\n", szError);
        return 4;
    }
    if (argc > 3 && sqlite3_exec(pDB, argv[3], nullptr, nullptr, &szError) != SQLITE_OK)
    {
        fprintf(stderr, "sql: %s\n", szError);
        return 5;
    }
    printf("locked\n");
    fflush(stdout);
    if (strcmp(argv[2], "stdin") == 0)
    {
        char c;
        while (read(0, &c, 1) > 0)
        {
        }
    }
    else
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(atoi(argv[2])));
    }
    if (sqlite3_exec(pDB, "COMMIT", nullptr, nullptr, &szError) != SQLITE_OK)
    {
        fprintf(stderr, "commit: %s\n", szError);
        return 6;
    }
    sqlite3_close(pDB);
    return 0;
}
