#pragma once

#include "SSearchRun.h"

#include <memory>

// The find-in-files and replace-all workers. Each runs on a thread of its
// own and reaches the model and the window only through main-thread hops; the
// main thread never waits for one while the hop is open.
class SearchWorkers
{
public:
    // Main thread. The run is counted live before its thread starts.
    static void StartFind(const std::shared_ptr<SSearchRun>& pRun);
    static void StartReplaceAll(const std::shared_ptr<SSearchRun>& pRun);

    // The loops themselves, on the calling thread.
    static void FindLoop(const std::shared_ptr<SSearchRun>& pRun);
    static void ReplaceLoop(const std::shared_ptr<SSearchRun>& pRun);

    // Main thread: stores a replaced text. When the model's text is no longer
    // the one the worker started from, the replacement is made again on the
    // current text, so that edits made meanwhile are kept. Answers the count
    // stored.
    static int HandOver(ISearchFileSource& source, const SearchMatcher& matcher, const std::string& sReplacement,
                        int iFileID, const std::string& sStartText, const std::string& sNewText, int iCount);

    // Exit path: sets every live run's kill flag; then, once the hop is
    // closed, joins every worker.
    static void KillAll();
    static void WaitForAll();
    static int LiveCount();
};
