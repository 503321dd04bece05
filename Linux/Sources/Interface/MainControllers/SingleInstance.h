#pragma once

#include "InstanceConnection.h"

#include <memory>
#include <string>
#include <vector>

class wxSingleInstanceChecker;
class InstanceServer;

// One instance per user. The first start holds a lock in the private runtime
// folder and answers later starts on a UNIX socket beside it; a later start
// hands its paths and startup id over and ends. A folder that is not private
// to the user disables both, and the program runs on its own.
class SingleInstance
{
public:
    enum ESI_Role
    {
        ESI_Alone,    // no usable folder or lock: runs on its own
        ESI_First,    // holds the lock
        ESI_Second,   // handed over (or found no answer): ends with ExitStatus()
    };

    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock, or hands the absolute paths to the instance that holds
    // it, retrying while that one is still starting.
    ESI_Role Start(const std::vector<std::string>& vPaths);
    ESI_Role Role() const { return m_eRole; }
    int ExitStatus() const { return m_iExitStatus; }

    // The first instance answers later starts; each message reaches the
    // handler from the event loop. False (with one warning) when the socket
    // cannot be set up; the program then goes on alone.
    bool Serve(InstanceConnection::THandler handler);

    // Whether the runtime folder may carry the lock and the socket: a real
    // directory of this user with no group or other rights, and a socket
    // path that fits a UNIX address. sWhy says why not.
    static bool UsableFolder(const std::string& sFolder, std::string& sWhy);

    static const char* const kLockName;
    static const char* const kSocketName;

private:
    bool PrepareFolder();
    bool HandOver(const std::vector<std::string>& vPaths);
    static void Warn(const std::string& sWhat);

    std::string m_sFolder;
    std::unique_ptr<wxSingleInstanceChecker> m_pChecker;
    std::unique_ptr<InstanceServer> m_pServer;
    ESI_Role m_eRole = ESI_Alone;
    int m_iExitStatus = 0;
};
