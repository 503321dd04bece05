/*
 * Stores the kind it is given; the timings keep the defaults from the class.
 */
#include "FtpWorkerEngine.h"

FtpWorkerEngine::FtpWorkerEngine(int iKind)
    : m_iKind(iKind)
{
}
