/*
 * Shares one speech connection through g_pConnection, opened by Say when there is none and closed
 * by Close or after a refused request. Say, Cancel and Close hold a SigPipeBlock while they talk
 * to the library, so a broken socket comes back as an error code and not as a signal. Cancel and
 * Close do nothing without a connection.
 */
#include "Speech.h"

#include <libspeechd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace
{
SPDConnection* g_pConnection = nullptr;

// The library writes to its socket with write(): a speech service that has
// gone away would otherwise end the program with SIGPIPE.
class SigPipeBlock
{
public:
    SigPipeBlock()
    {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // A SIGPIPE that was pending before the block is not ours, so the destructor must leave it
        // pending.
        m_bWasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe, &m_old);
    }
    ~SigPipeBlock()
    {
        if (!m_bWasPending)
        {
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            const timespec none = {0, 0};
            // The zero timeout takes what is pending without waiting. This must come before the
            // old mask returns, or the pending signal would be delivered then.
            while (sigtimedwait(&pipe, nullptr, &none) > 0)
            {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }

private:
    sigset_t m_old;
    bool m_bWasPending = false;
};

// Called while the caller's SigPipeBlock is alive, which covers the close as well. With the
// pointer cleared the next Say connects again; the refused text is not repeated.
void Drop(const char* pWhy)
{
    std::fprintf(stderr, "loomwright: speech: %s\n", pWhy);
    if (g_pConnection != nullptr)
        spd_close(g_pConnection);
    g_pConnection = nullptr;
}

bool Connect()
{
    if (g_pConnection != nullptr)
        return true;
    char* pError = nullptr;
    // A null address reads SPEECHD_ADDRESS, else the user's default socket.
    g_pConnection = spd_open2("loomwright", "preview", nullptr, SPD_MODE_SINGLE, nullptr, 1, &pError);
    if (g_pConnection == nullptr)
    {
        std::fprintf(stderr, "loomwright: speech: cannot reach the speech service: %s\n",
                     pError != nullptr ? pError : "unknown error");
        std::free(pError);
        return false;
    }
    std::free(pError);
    return true;
}
} // namespace

void Speech::Say(const std::string& sText)
{
    if (sText.empty())
        return;
    SigPipeBlock block;
    if (!Connect())
        return;
    if (spd_say(g_pConnection, SPD_TEXT, sText.c_str()) < 0)
        Drop("the speech service did not take the text");
}

void Speech::Cancel()
{
    if (g_pConnection == nullptr)
        return;
    SigPipeBlock block;
    if (spd_cancel(g_pConnection) != 0)
        Drop("the speech service did not take the cancel");
}

void Speech::Close()
{
    if (g_pConnection == nullptr)
        return;
    SigPipeBlock block;
    spd_close(g_pConnection);
    g_pConnection = nullptr;
}
