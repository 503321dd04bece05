#pragma once

#include "SharedSettsDB.h"

// Runs the statements of one write in a transaction: the first statement
// that fails ends it, and everything it wrote is rolled back.
template <class F> bool RunInTransaction(SharedSettsDB* pDB, F&& fnStatements)
{
    if (pDB == nullptr || !pDB->BeginTransaction())
        return false;
    if (fnStatements() && pDB->CommitTransaction())
        return true;
    pDB->RollbackTransaction();
    return false;
}

// True when the current query was read to its end without a failing step;
// the query is finalised either way.
inline bool FinishQuery(SharedSettsDB* pDB)
{
    const bool bFailed = pDB->QueryFailed();
    pDB->FinalizeQuery();
    return !bFailed;
}
