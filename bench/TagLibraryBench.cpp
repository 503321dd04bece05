// The tag tree of "HTML 5" from the shipped settings, its keyword record
// already loaded: the first build (bound: 100 ms) and a cached request,
// which hands out a copy (bound: 20 ms).
#include "support/BenchFolder.h"
#include "HelperManager.h"
#include "LanguagesInfo.h"
#include "LanguagesKeywords.h"
#include "SharedSettsDB.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

namespace
{
class QuietDB : public SharedSettsDB
{
public:
    void SendToLog(const std::string&) override {}
};

// A copy of the shipped settings with the records over it.
struct SSettings
{
    // The members are declared in the order they depend on each other: the folder must exist
    // before sPath is built from it. On destruction the order reverses, so both record holders go
    // before the database they were opened on, and the database before its folder.
    SSettings() : folder("tag-library-seed"), sPath(folder.Path() + "SharedSettings.qbs")
    {
        std::ifstream in(SHIPPED_SEED_DB, std::ios::binary);
        std::ofstream out(sPath, std::ios::binary);
        out << in.rdbuf();
        // Closing flushes the copy to disk. Without it Init could open a file whose last bytes are
        // still in the stream's buffer.
        out.close();
        bOpen = db.Init(sPath);
        languages.OpenDB(&db, 1);
        keywords.OpenDB(&db, 1);
        // Asking for the keywords here loads them ahead of the timed code. A null answer leaves
        // bOpen false, and the benchmarks then report an error.
        bOpen = bOpen && keywords.GetLanguageKeywords(languages.GetLangId("HTML 5")) != nullptr;
    }

    static bool Settings(void* pUser, ESM_SettingsType eType, void*& pRecord)
    {
        // pUser is the `this` that Manager() registers. For a type other than these two, pRecord
        // stays as the caller set it.
        auto* pSettings = static_cast<SSettings*>(pUser);
        if (eType == ESM_Languages)
            pRecord = &pSettings->languages;
        if (eType == ESM_LanguagesKeywords)
            pRecord = &pSettings->keywords;
        return true;
    }

    // Each call gives a new manager that has built no tree yet, while the loaded records behind it
    // are shared. The SSettings must outlive it, since the callback gets its address.
    std::unique_ptr<HelperManager> Manager()
    {
        std::unique_ptr<HelperManager> pManager(new HelperManager());
        pManager->InitPreInterface();
        pManager->RegisterCallback(nullptr, Settings, nullptr, this);
        return pManager;
    }

    BenchFolder folder;
    std::string sPath;
    QuietDB db;
    LanguagesInfo languages;
    LanguagesKeywords keywords;
    bool bOpen = false;
};

SSettings& Settings()
{
    // Copied and opened once, on first use, then shared by both benchmarks.
    static SSettings settings;
    return settings;
}

void BM_TagTreeFirstBuild(benchmark::State& state)
{
    if (!Settings().bOpen)
        state.SkipWithError("cannot read the shipped settings");
    for (auto _ : state)
    {
        // Creating the manager is kept out of the figure. It has to be new in each pass, or
        // GetTags would answer from its cache.
        state.PauseTiming();
        std::unique_ptr<HelperManager> pManager = Settings().Manager();
        std::map<std::string, STagNode> mTags;
        state.ResumeTiming();
        if (!pManager->GetTags("HTML 5", mTags) || mTags.empty())
            state.SkipWithError("no tree");
        benchmark::DoNotOptimize(mTags);
    }
}
BENCHMARK(BM_TagTreeFirstBuild)->Unit(benchmark::kMillisecond);

void BM_TagTreeCachedRequest(benchmark::State& state)
{
    if (!Settings().bOpen)
        state.SkipWithError("cannot read the shipped settings");
    std::unique_ptr<HelperManager> pManager = Settings().Manager();
    std::map<std::string, STagNode> mTags;
    // This untimed request builds the tree, so the loop meets only the cached one.
    pManager->GetTags("HTML 5", mTags);
    for (auto _ : state)
    {
        std::map<std::string, STagNode> mCopy;
        pManager->GetTags("HTML 5", mCopy);
        benchmark::DoNotOptimize(mCopy);
    }
}
BENCHMARK(BM_TagTreeCachedRequest)->Unit(benchmark::kMillisecond);
} // namespace
