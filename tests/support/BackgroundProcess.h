#pragma once

#include "Process/Process.h"

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A program that runs beside a test, such as a server: its output is kept,
// and its process group is killed when the object goes.
class BackgroundProcess
{
public:
    explicit BackgroundProcess(std::vector<std::string> vArguments) : m_process(std::move(vArguments))
    {
        m_process.SetOutputHandler([this](const char* pData, size_t iLength) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_sOutput.append(pData, iLength);
        });
        m_runner = std::thread([this] { m_process.Run(m_result); });
    }
    ~BackgroundProcess()
    {
        m_process.Cancel();
        m_runner.join();
    }
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    std::string Output()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_sOutput;
    }
    // Waits until the text is in the output; a loaded machine can take
    // seconds to start a program.
    bool WaitForOutput(const std::string& sText, int iSeconds = 30)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(iSeconds);
        while (Output().find(sText) == std::string::npos)
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

private:
    Process m_process;
    SProcessResult m_result;
    std::thread m_runner;
    std::mutex m_mutex;
    std::string m_sOutput;
};
