#pragma once

#include <string>
#include <vector>

// Starts a program by argument vector, feeds it the input on stdin and
// collects its stdout. Returns the exit status, or -1 when it did not start.
int RunWithInput(const std::vector<std::string>& vArgs, const std::string& sInput, std::string& rsOutput);

// A child process with pipes to its stdin and stdout.
class CChildProcess
{
public:
    CChildProcess() = default;
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;
    ~CChildProcess();

    bool Start(const std::vector<std::string>& vArgs);
    // Reads one line of its stdout (without the line break); false at its end.
    bool ReadLine(std::string& rsLine);
    void CloseInput();
    // Waits for the child and gives its exit status (-1 when killed or none).
    int Wait();

private:
    int m_iPid = -1;
    int m_iIn = -1;
    int m_iOut = -1;
};
