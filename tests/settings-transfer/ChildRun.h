#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// What a finished child left behind.
struct SChildResult
{
    int iStatus = -1; // exit status; 128 + signal when killed; -1 not started
    std::string sOut;
    std::string sErr;
};

// How to run a program: argument vector (argv[0] first), working folder,
// changes to the inherited environment (nullopt removes a variable), and
// optionally a file to take standard output instead of a capture.
struct SChildRun
{
    std::string sProgram;
    std::vector<std::string> vArgv;
    std::string sFolder;
    std::map<std::string, std::optional<std::string>> mEnv;
    std::string sStdoutFile;
    // A child still running this long after its start is killed (status
    // 128 + SIGKILL), so a run that hangs fails its test; 0 waits for ever.
    int iDeadlineMs = 0;
};

// Runs the program to its end with standard output and error captured apart.
SChildResult RunChild(const SChildRun& rRun);
