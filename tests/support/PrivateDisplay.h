#pragma once

#include <string>
#include <sys/types.h>

// An X server of the process's own: Xvfb at 1280x800x24 on a display number
// it picks itself, ended by its id when the object goes. Widget tests run
// in parallel each on one of these, so that no other test takes their
// focus, pointer or clipboard.
class PrivateDisplay
{
public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // ":<number>" once the server accepts clients; empty when it could not start.
    const std::string& Name() const { return m_sName; }

private:
    std::string m_sName;
    pid_t m_pid = -1;
};
