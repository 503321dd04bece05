#pragma once

// Timing of the transfer engine's connections.
class FtpWorkerEngine
{
public:
    explicit FtpWorkerEngine(int iKind);

    int GetKind() const { return m_iKind; }
    int m_iConnectTimeoutMs = 30000;
    int m_iStallTimeoutMs = 60000;   // failure after this long without progress
    int m_iUpdateIntervalMs = 100;

private:
    int m_iKind;
};
