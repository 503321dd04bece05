#pragma once

// CPU time and the machine's load, for benchmarks that print them beside
// their wall times.
#include <cstdlib>
#include <sys/resource.h>

inline double CpuOf(const rusage& usage)
{
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// RUSAGE_SELF: this process; RUSAGE_CHILDREN: the children it waited for.
inline double CpuSeconds(int iWho = RUSAGE_SELF)
{
    rusage usage{};
    getrusage(iWho, &usage);
    return CpuOf(usage);
}

// The load average of the last minute.
inline double LoadAverage()
{
    double dLoad = -1;
    getloadavg(&dLoad, 1);
    return dLoad;
}
