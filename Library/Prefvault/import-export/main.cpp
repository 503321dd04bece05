// settings-transfer: exports the servers with their proxies, or the colour
// settings, of a shared settings file as JSON, and imports them back.
#include "Settings.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Exit statuses beyond the checks: an import or export that failed.
const int EXIT_TRANSFER_FAILED = 6;
// Looked up by GivenPassword only when -p is absent, so the password need not appear on the
// command line.
const char* const PASSWORD_VARIABLE = "SETTINGS_TRANSFER_PASSWORD";

// EOP_None stands until -i or -e is given with a known kind. IsComplete rejects it, so the
// functions that run after that check see one of the four real operations.
enum EOperation
{
    EOP_None,
    EOP_ImportServers,
    EOP_ImportColors,
    EOP_ExportServers,
    EOP_ExportColors,
};

// The pointers are borrowed from argv through optarg, so nothing here is freed. Null means that
// the option was not given, which IsComplete and GivenPassword rely on.
struct SOptions
{
    EOperation eOperation = EOP_None;
    IMPORT_MODE eMode = IMPORT_SKIP;
    bool bSecure = false;
    const char* szApp = nullptr;
    const char* szConfig = nullptr;
    const char* szFile = nullptr;
    const char* szPassword = nullptr;
    bool bLog = false;
};

// Imports differ from exports in two places: IsComplete demands a file for them, and PassGate asks
// for the password even when -s is set.
bool IsImport(EOperation eOperation)
{
    return eOperation == EOP_ImportServers || eOperation == EOP_ImportColors;
}

// An unknown kind leaves the operation as it was. With "-i fonts" alone it stays EOP_None and the
// run ends with the usage text. When -i and -e are both given with known kinds, the later one
// wins: "-i servers -e colors" exports colours.
void SetOperation(SOptions& rOptions, const char* szKind, EOperation eServers, EOperation eColors)
{
    if (strcmp(szKind, "servers") == 0)
        rOptions.eOperation = eServers;
    else if (strcmp(szKind, "colors") == 0)
        rOptions.eOperation = eColors;
}

// 0 read, 1 an unknown option or a missing argument.
int ReadOptions(int argc, char** argv, SOptions& rOptions)
{
    int iOption;
    while ((iOption = getopt(argc, argv, "si:e:p:n:m:f:c:l:")) != -1)
    {
        switch (iOption)
        {
        case 'i':
            SetOperation(rOptions, optarg, EOP_ImportServers, EOP_ImportColors);
            break;
        case 'e':
            SetOperation(rOptions, optarg, EOP_ExportServers, EOP_ExportColors);
            break;
        case 'm':
            // Another word is not rejected but leaves the mode unchanged, so "-m merge" on its own
            // runs with the IMPORT_SKIP default.
            if (strcmp(optarg, "update") == 0)
                rOptions.eMode = IMPORT_UPDATE;
            break;
        case 's':
            rOptions.bSecure = true;
            break;
        case 'n':
            rOptions.szApp = optarg;
            break;
        case 'c':
            rOptions.szConfig = optarg;
            break;
        case 'f':
            rOptions.szFile = optarg;
            break;
        case 'p':
            rOptions.szPassword = optarg;
            break;
        case 'l':
            rOptions.bLog = true;
            break;
        default:
            // getopt returns '?' both for an unknown letter and for a known one whose argument is
            // missing. In either case optopt holds the letter, so a trailing "-c" is reported here
            // as well.
            if (isprint(optopt))
                fprintf(stderr, "Unknown option `-%c'.\n", optopt);
            else
                fprintf(stderr, "Unknown option character `\\x%x'.\n", static_cast<unsigned>(optopt));
            return 1;
        }
    }
    return 0;
}

void PrintUsage(const char* szArgv0)
{
    // Shows only the last path component: "/usr/bin/settings-transfer" becomes
    // "settings-transfer". A name without a slash is printed whole.
    const char* szSlash = strrchr(szArgv0, '/');
    printf("Usage: %s (-e servers|colors) | (-i servers|colors [-m skip|update]) -n app_name -c settings_path [-s] "
           "[-p password] [-f file_name] [-l log_file]\n",
           szSlash ? szSlash + 1 : szArgv0);
    fputs("       -i   Import server or color settings from file defined by -f in 'skip' or 'update' mode.\n"
          "       -e   Export server or color settings to stdout or to file if -f is defined.\n"
          "       -m   Import mode for servers, skip when a server definition already exists or update ('skip' is "
          "default).\n"
          "       -n   Application name as used in the database.\n"
          "       -s   Secure, i.e. don't include userids and passwords during export (optional).\n"
          "       -p   Password, only needed if configuration file is password protected.\n"
          "       -c   Path to configuration file.\n"
          "       -f   File to import from or to export to (optional).\n"
          "       -l   Log to file (optional).\n",
          stdout);
}

// An export may leave out the file, since null then means standard output. An import has no such
// fallback and needs -f.
bool IsComplete(const SOptions& rOptions)
{
    return rOptions.eOperation != EOP_None && rOptions.szApp != nullptr && rOptions.szConfig != nullptr &&
           (!IsImport(rOptions.eOperation) || rOptions.szFile != nullptr);
}

// The log holds what an export of servers holds: private to its user, and
// never written through a link or into anything but a regular file.
bool RedirectToLog()
{
    // Text still buffered belongs to the old standard output. Without the flush it would be
    // written after dup2 and land in the log.
    fflush(stdout);
    const char* const szLog = "myfile.txt";
    struct stat oStat;
    // lstat examines a symbolic link itself, where stat would follow it, so a link is refused
    // here. A name that does not exist yet is fine, because open creates it.
    const bool bExists = lstat(szLog, &oStat) == 0;
    if (bExists && !S_ISREG(oStat.st_mode))
    {
        fprintf(stderr, "Log file `%s' is not a regular file.\n", szLog);
        return false;
    }
    // The name may change after lstat, so the flags repeat its protection: O_NOFOLLOW refuses a
    // link and O_NONBLOCK keeps a FIFO from stalling the open. O_TRUNC is left out on purpose, as
    // nothing may be emptied before fstat has confirmed a regular file.
    const int iFd = open(szLog, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    const bool bRegular = iFd >= 0 && fstat(iFd, &oStat) == 0 && S_ISREG(oStat.st_mode);
    // The order matters: the type is confirmed before the file is emptied, and dup2 comes last so
    // that an earlier failure leaves standard output as it was. fchmod is needed because the mode
    // given to open applies only to a newly created file; an existing log could be readable by
    // others.
    if (!bRegular || ftruncate(iFd, 0) != 0 || fchmod(iFd, 0600) != 0 || dup2(iFd, STDOUT_FILENO) < 0)
    {
        fprintf(stderr, "Log file `%s' could not be opened: %s\n", szLog,
                iFd >= 0 && !bRegular ? "not a regular file" : strerror(errno));
        if (iFd >= 0)
            close(iFd);
        return false;
    }
    close(iFd);
    return true;
}

// Expects options that passed IsComplete, as the application and config pointers are printed
// unchecked. For the same reason the default branch can only mean a colour export.
void PrintBanner(const SOptions& rOptions)
{
    switch (rOptions.eOperation)
    {
    case EOP_ImportServers:
        printf("Operation        : import SERVERS - %s\n", rOptions.eMode == IMPORT_UPDATE ? "update" : "skip");
        break;
    case EOP_ImportColors:
        fputs("Operation        : import COLORS\n", stdout);
        break;
    case EOP_ExportServers:
        fputs("Operation        : export SERVERS\n", stdout);
        break;
    default:
        fputs("Operation        : export COLORS\n", stdout);
        break;
    }
    printf("Secure Mode      : %s\n", rOptions.bSecure ? "on" : "off");
    printf("App Name         : %s\n", rOptions.szApp);
    printf("Config File      : %s\n", rOptions.szConfig);
    printf("Data file        : %s\n\n", rOptions.szFile ? rOptions.szFile : "-");
}

// -p wins; otherwise the variable, which only the owner can read, counts
// as a given password.
const char* GivenPassword(const SOptions& rOptions)
{
    // A variable that is set but empty yields an empty string, not null, so PassGate reports a
    // wrong password instead of a missing one.
    return rOptions.szPassword != nullptr ? rOptions.szPassword : getenv(PASSWORD_VARIABLE);
}

// 0 to go on, otherwise the exit status.
int PassGate(Settings& rSettings, const SOptions& rOptions)
{
    bool bProtected = false;
    std::string sPassword;
    // A failed read ends the run with status 4. Treating it as "not protected" would let the
    // transfer go ahead without a password.
    if (!rSettings.ReadProtection(bProtected, sPassword))
    {
        fputs("Error while executing query.\n", stderr);
        return 4;
    }
    // Printed without a line end; each branch below completes the line with its own answer.
    fputs("Password protected : ", stdout);
    if (!bProtected)
    {
        fputs("no.\n", stdout);
        return 0;
    }
    // The secure flag leaves passwords out of exports; an import still
    // needs the password.
    if (rOptions.bSecure && !IsImport(rOptions.eOperation))
    {
        fputs("yes, but not needed for secure export.\n", stdout);
        return 0;
    }
    const char* szGiven = GivenPassword(rOptions);
    if (szGiven == nullptr)
    {
        fputs("yes, the '-p your_password' parameter must be specified.\n", stdout);
        return 5;
    }
    // A password the store could not read is never matched.
    if (sPassword.empty() || sPassword != szGiven)
    {
        fputs("yes, specified password is not correct.\n", stdout);
        return 5;
    }
    fputs("yes.\n", stdout);
    return 0;
}

// Settings keeps the reason of a failure, which is read right after the failed call. Whatever the
// operation, a failure becomes the same exit status.
int RunOperation(Settings& rSettings, const SOptions& rOptions)
{
    bool bDone = false;
    switch (rOptions.eOperation)
    {
    case EOP_ImportServers:
        bDone = rSettings.ImportServers(rOptions.szFile, rOptions.eMode);
        if (!bDone)
            printf("Import os Servers failed: %s\n\n", rSettings.GetLastError().c_str());
        break;
    case EOP_ImportColors:
        bDone = rSettings.ImportColors(rOptions.szFile);
        if (!bDone)
            printf("Import of Colors failed: %s\n\n", rSettings.GetLastError().c_str());
        break;
    default:
        bDone = rOptions.eOperation == EOP_ExportServers ? rSettings.ExportServers(rOptions.szFile)
                                                         : rSettings.ExportColors(rOptions.szFile);
        // Reported on standard error because, without -f, standard output is where the exported
        // JSON goes.
        if (!bDone)
            fprintf(stderr, "Data file `%s' could not be written: %s\n", rOptions.szFile ? rOptions.szFile : "-",
                    rSettings.GetLastError().c_str());
        break;
    }
    return bDone ? 0 : EXIT_TRANSFER_FAILED;
}

// The checks run from the file to the application to the password, and the transfer starts only
// when all have passed. The local Settings object is destroyed on each return path, so no early
// exit needs its own cleanup.
int Run(const SOptions& rOptions)
{
    Settings oSettings;
    if (oSettings.Init(rOptions.szConfig, rOptions.bSecure) != 0)
    {
        fprintf(stderr, "Settings file not found at `%s' or failed to open it.\n", rOptions.szConfig);
        return 2;
    }
    // The results are shifted to this program's exit statuses: 3, a failed lookup, becomes 4,
    // while 2, an unknown application, becomes 3. Status 2 is already used for a settings file
    // that could not be opened.
    switch (oSettings.CheckAppName(rOptions.szApp))
    {
    case 0:
        break;
    case 3:
        fputs("Error while executing query.\n", stderr);
        return 4;
    default:
        fprintf(stderr, "No application name `%s' found in the settings file.\n", rOptions.szApp);
        return 3;
    }
    printf("Application id     : %d\n", oSettings.GetAppId());
    const int iGate = PassGate(oSettings, rOptions);
    if (iGate != 0)
        return iGate;
    return RunOperation(oSettings, rOptions);
}
} // namespace

// Arguments are checked before anything is opened, and wrong ones give status 1. The log is set up
// ahead of the banner so that the banner and all later standard output reach it; messages on
// standard error stay outside.
int main(int argc, char** argv)
{
    SOptions oOptions;
    if (ReadOptions(argc, argv, oOptions) != 0)
        return 1;
    if (!IsComplete(oOptions))
    {
        // argc can be 0, in which case argv[0] is null and PrintUsage would search a null pointer
        // for a slash.
        PrintUsage(argc > 0 ? argv[0] : "settings-transfer");
        return 1;
    }
    if (oOptions.bLog && !RedirectToLog())
        return EXIT_TRANSFER_FAILED;
    PrintBanner(oOptions);
    const int iStatus = Run(oOptions);
    fflush(stdout);
    return iStatus;
}
