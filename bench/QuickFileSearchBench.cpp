// The quick file search over 100,000 project files: one keystroke is the
// controller's filtering up to the rows the table will show, without
// painting. Goals: every keystroke under 10 ms; the first one after the
// project changed (the managed files taken anew) under 50 ms.
#include "FileNamesMatchedList.h"

#include "SearchController.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{
const size_t kFiles = 100000;

// Names of 4 to 40 bytes, about 1 letter in 100 accented and 1 name in 20
// starting with an accented letter; about 10 % of the files share their name
// with 1 to 4 others in other folders.
FilesInfoMap ManagedFiles()
{
    static const char* const kExtensions[] = {".html", ".htm", ".css", ".js", ".php",
                                              ".png",  ".jpg", ".svg", ".json", ".txt"};
    static const char* const kAccents[] = {"\xc3\xa9", "\xc3\xbc", "\xc3\x85", "\xc3\xb1"};
    const std::string sLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
    std::mt19937 random(777);
    FilesInfoMap files;
    size_t uCount = 0;
    int iId = 0;
    while (uCount < kFiles)
    {
        const std::string sExtension = kExtensions[random() % 10];
        const size_t uStem = std::max<size_t>(1, 4 + random() % 37 - std::min<size_t>(sExtension.size(), 4));
        std::string sName = random() % 20 == 0 ? kAccents[random() % 4] : "";
        while (sName.size() < uStem)
            sName += random() % 100 == 0 ? std::string(kAccents[random() % 4]) : std::string(1, sLetters[random() % 64]);
        sName += sExtension;
        std::list<SFileInfoExt>& list = files[sName];
        if (!list.empty())
            continue;
        const size_t uShared = random() % 100 < 3 ? 2 + random() % 4 : 1;
        for (size_t u = 0; u < uShared && uCount < kFiles; ++u, ++uCount)
        {
            SFileInfoExt file;
            file.iFileID = iId++;
            file.sFileName = sName;
            file.sFilePath = "/site/f" + std::to_string(random() % 200) + "/d" + std::to_string(u) + "/" + sName;
            file.lFileSystemLastSave = 1700000000 + static_cast<long>(random() % 10000000);
            file.bIsValid = true;
            list.push_back(file);
        }
    }
    return files;
}

class BenchSearchController : public SearchController
{
public:
    explicit BenchSearchController(bool bAlphabetical) : m_bAlphabetical(bAlphabetical)
    {
        setProjectCodeCount([this] { return m_ulCodes; });
    }

    unsigned long m_ulCodes = 0;
    // When set, the next take hands these over instead of copying the list,
    // which stands in for the core's own taking.
    std::unique_ptr<std::vector<SFileInfoExt>> m_pPrepared;

    static const std::vector<SFileInfoExt>& Files()
    {
        static const std::vector<SFileInfoExt> kFilesOnce = []
        {
            std::vector<SFileInfoExt> vFiles;
            for (const auto& [sName, files] : ManagedFiles())
                vFiles.insert(vFiles.end(), files.begin(), files.end());
            return vFiles;
        }();
        return kFilesOnce;
    }

protected:
    bool takeManagedFiles(int&, std::vector<SFileInfoExt>& vFiles, std::map<int, std::string>&,
                          QuickSearchRows::DiskTime&) override
    {
        if (m_pPrepared)
            vFiles.swap(*m_pPrepared);
        else
            vFiles = Files();
        m_pPrepared.reset();
        return true;
    }
    void readSearchOptions(bool& bCaseSensitive, bool& bAlphabetical) override
    {
        bCaseSensitive = false;
        bAlphabetical = m_bAlphabetical;
    }
    void showFile(int) override {}

private:
    bool m_bAlphabetical;
};

const char* const kTyped[] = {"s", "st", "s1ht", "s1e.html", "*"};

// One keystroke typed on the text before it: the text with its last
// character, or nothing, shown first. Second argument: 1 by name, 0 newest
// first.
void BM_Keystroke(benchmark::State& state)
{
    BenchSearchController controller(state.range(1) != 0);
    controller.filterAndShowFilenames("a");
    const std::string sTyped = kTyped[state.range(0)];
    const std::string sBefore = sTyped.substr(0, sTyped.size() - 1);
    for (auto _ : state)
    {
        state.PauseTiming();
        controller.filterAndShowFilenames(sBefore);
        state.ResumeTiming();
        controller.filterAndShowFilenames(sTyped);
    }
    state.counters["rows"] = controller.numberOfRowsInTableView();
    state.counters["goal_ms"] = 10;
    state.SetLabel("typed \"" + sTyped + "\", " + (state.range(1) != 0 ? "by name" : "newest first"));
}
BENCHMARK(BM_Keystroke)->ArgsProduct({{0, 1, 2, 3, 4}, {1, 0}})->Unit(benchmark::kMillisecond);

// A project code came before the keystroke: the files are taken anew.
void BM_FirstKeystrokeAfterAChange(benchmark::State& state)
{
    BenchSearchController controller(true);
    controller.filterAndShowFilenames("a");
    for (auto _ : state)
    {
        ++controller.m_ulCodes;
        controller.filterAndShowFilenames("st");
    }
    state.counters["goal_ms"] = 50;
}
BENCHMARK(BM_FirstKeystrokeAfterAChange)->Unit(benchmark::kMillisecond);

// The same without copying the list: what the search itself spends after a
// change, the names grouped, sorted and filtered anew.
void BM_FirstKeystrokeAfterAChangeListTaken(benchmark::State& state)
{
    BenchSearchController controller(true);
    controller.filterAndShowFilenames("a");
    for (auto _ : state)
    {
        state.PauseTiming();
        controller.m_pPrepared = std::make_unique<std::vector<SFileInfoExt>>(BenchSearchController::Files());
        ++controller.m_ulCodes;
        state.ResumeTiming();
        controller.filterAndShowFilenames("st");
    }
}
BENCHMARK(BM_FirstKeystrokeAfterAChangeListTaken)->Unit(benchmark::kMillisecond);
} // namespace
