/*
 * After a press passed at 5.0, a double click at 5.1 is dropped.
 */
#include "ClickFilter.h"

bool ClickFilter::pass(double dTime, int iClickCount)
{
    if (iClickCount != 1 && dTime - m_dLastInterval <= 0.2)
        return false;
    m_dLastInterval = dTime;
    return true;
}
