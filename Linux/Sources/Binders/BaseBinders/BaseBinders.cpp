/*
 * Supplies the one lifetime lock behind every binder and the abort for using a singleton before
 * its creation.
 */
#include "BaseBinders.h"

#include <cstdio>
#include <cstdlib>

BaseBinders::BaseBinders() : m_bInitialized(false) {}

BaseBinders::~BaseBinders() {}

std::shared_mutex& BaseBinders::LifetimeLock()
{
    static std::shared_mutex lock;
    return lock;
}

void BaseBinders::MissingInstance()
{
    std::fputs("Assertion failed: m_pThis\n", stderr);
    std::abort();
}
