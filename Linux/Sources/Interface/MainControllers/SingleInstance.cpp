/*
 * Decides at start-up whether this process becomes the instance that serves the user or passes its
 * paths to one already running. Start checks the runtime folder, tries the lock and sets the role;
 * a second instance sends its message within that same call. Serve comes after Start and works for
 * the lock holder alone. Lock and socket share m_sFolder, and the checker object must live as long
 * as the role is to be held.
 */
#include "SingleInstance.h"

#include "InstanceServer.h"
#include "Paths/Paths.h"
#include "StartupNotification.h"

#include <wx/log.h>
#include <wx/snglinst.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace
{
const std::chrono::seconds kAnswerWait(5);
const std::chrono::milliseconds kRetryPause(100);
// The whole hand-over, answer included: an instance whose event loop is stuck
// accepts the connection but never answers.
const unsigned kHandOverLimitSeconds = 10;

std::string g_sNoAnswer;

// Runs as a signal handler, where only async-signal-safe calls are allowed: hence write and _exit,
// and a text built before the alarm is set.
void OnNoAnswer(int)
{
    (void)!write(STDERR_FILENO, g_sNoAnswer.data(), g_sNoAnswer.size());
    _exit(1);
}
} // namespace

const char* const SingleInstance::kLockName = "loomwright.lock";
const char* const SingleInstance::kSocketName = "loomwright.sock";

SingleInstance::SingleInstance() = default;

// The server goes first: it removes its socket file while the lock still
// proves that the file is its own.
SingleInstance::~SingleInstance()
{
    m_pServer.reset();
    m_pChecker.reset();
}

void SingleInstance::Warn(const std::string& sWhat)
{
    std::fprintf(stderr, "loomwright: %s; running without the single-instance check.\n", sWhat.c_str());
}

bool SingleInstance::UsableFolder(const std::string& sFolder, std::string& sWhy)
{
    struct stat st;
    // lstat looks at a symbolic link itself, so a link to a folder fails the next test.
    if (lstat(sFolder.c_str(), &st) != 0)
        sWhy = "cannot inspect " + sFolder + ": " + std::strerror(errno);
    else if (!S_ISDIR(st.st_mode))
        sWhy = sFolder + " is not a folder";
    else if (st.st_uid != getuid())
        sWhy = sFolder + " belongs to another user";
    else if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        sWhy = sFolder + " is open to other users";
    else if (sFolder.size() + std::strlen(kSocketName) >= sizeof(sockaddr_un::sun_path))
        sWhy = sFolder + " is too long a path for a socket";
    else
        return true;
    return false;
}

bool SingleInstance::PrepareFolder()
{
    std::string sWhy;
    if (!Paths::GetRuntimeFolder(m_sFolder))
        sWhy = Paths::LastError();
    else
    {
        // Without its final slash the path names a link itself rather than the folder behind it,
        // which the lstat in UsableFolder relies on. mkdir may find the folder there already; its
        // owner and rights are then checked like a new one's.
        const std::string sBare = m_sFolder.substr(0, m_sFolder.size() - 1);
        if (mkdir(sBare.c_str(), 0700) != 0 && errno != EEXIST)
            sWhy = "cannot create " + m_sFolder + ": " + std::strerror(errno);
        else if (UsableFolder(sBare, sWhy))
            return true;
    }
    Warn(sWhy);
    return false;
}

SingleInstance::ESI_Role SingleInstance::Start(const std::vector<std::string>& vPaths)
{
    // Stands until the lock is decided, so the early returns report an instance on its own.
    m_eRole = ESI_Alone;
    if (!PrepareFolder())
        return m_eRole;
    // The checker reports through wx's log, which would show a box later.
    wxLogNull noLog;
    m_pChecker = std::make_unique<wxSingleInstanceChecker>();
    if (!m_pChecker->Create(kLockName, m_sFolder))
    {
        m_pChecker.reset();
        Warn("cannot take the lock " + m_sFolder + kLockName);
        return m_eRole;
    }
    if (!m_pChecker->IsAnotherRunning())
    {
        m_eRole = ESI_First;
        return m_eRole;
    }
    m_pChecker.reset();
    m_eRole = ESI_Second;
    g_sNoAnswer = "loomwright: another instance is running but does not answer (" + m_sFolder + kLockName + ")\n";
    std::signal(SIGALRM, OnNoAnswer);
    // HandOver limits only its connection attempts; this also ends a call that blocks, by ending
    // the process with status 1.
    alarm(kHandOverLimitSeconds);
    m_iExitStatus = HandOver(vPaths) ? 0 : 1;
    alarm(0);
    if (m_iExitStatus != 0)
        std::fputs(g_sNoAnswer.c_str(), stderr);
    return m_eRole;
}

bool SingleInstance::HandOver(const std::vector<std::string>& vPaths)
{
    SInstanceMessage message;
    message.sStartupId = StartupNotification::CurrentId();
    message.vPaths = vPaths;
    const std::string sBytes = InstanceMessage::Write(message);
    const wxString sSocket = wxString::FromUTF8(m_sFolder + kSocketName);
    const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    wxClient client;
    for (;;)
    {
        std::unique_ptr<wxConnectionBase> pConnection(client.MakeConnection("localhost", sSocket, InstanceServer::kTopic));
        if (pConnection)
        {
            const bool bSent = pConnection->Execute(sBytes.data(), sBytes.size(), wxIPC_PRIVATE);
            pConnection->Disconnect();
            return bSent;
        }
        // Gives up when the next pause would pass the deadline: with attempts that fail at once,
        // about 50 fit into the 5 seconds.
        if (std::chrono::steady_clock::now() + kRetryPause > deadline)
            return false;
        std::this_thread::sleep_for(kRetryPause);
    }
}

bool SingleInstance::Serve(InstanceConnection::THandler handler)
{
    if (m_eRole != ESI_First)
        return false;
    const std::string sSocket = m_sFolder + kSocketName;
    // Holding the lock proves that a socket left here is stale; anything else
    // in its place is left alone.
    struct stat st;
    // A missing file passes, a socket is unlinked because binding to an existing path fails, and
    // another kind of file stops here.
    if (lstat(sSocket.c_str(), &st) == 0 && (!S_ISSOCK(st.st_mode) || unlink(sSocket.c_str()) != 0))
    {
        Warn("cannot replace " + sSocket);
        return false;
    }
    wxLogNull noLog;
    m_pServer = std::make_unique<InstanceServer>(std::move(handler));
    if (!m_pServer->Create(wxString::FromUTF8(sSocket)))
    {
        m_pServer.reset();
        Warn("cannot listen on " + sSocket);
        return false;
    }
    return true;
}
