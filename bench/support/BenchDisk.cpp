/*
 * Supplies a callback that ignores its arguments and reports success.
 */
#include "BenchDisk.h"

bool NoOpCallback(void*, EPM_RefreshCode, void*)
{
    return true;
}
