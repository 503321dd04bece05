// Scanner throughput against the walk from each "<" (or ";") to the next,
// the bytes at which a scanner has to stop, and the cost of one keystroke
// of the file-name filter over 100,000 names.
#include "CSSParserLib/CSSParser.h"
#include "FileNamesMatchedList.h"
#include "HTMLParserLib/HTMLParser.h"

#include "support/BenchCorpus.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

namespace
{
typedef std::chrono::steady_clock Clock;

const std::string& HtmlInput()
{
    // Loaded on first use and kept, so the benchmarks that share this text don't pay for the disk
    // inside their loops. The size asked for is 5 * 1,048,576 = 5,242,880 bytes. An empty result
    // is caught by CheckInput.
    static const std::string text = ReadRepeated("/usr/share/doc/python3.11/html/contents.html", 5u << 20);
    return text;
}

const std::string& CssInput()
{
    static const std::string text = ReadRepeated("/usr/share/javascript/bootstrap5/css/bootstrap.css", 2u << 20);
    return text;
}

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// One reference walk, timed. It runs right after each scan, so that a load
// that comes and goes on the machine weighs on both sides of the ratio alike.
double ReferenceSeconds(const std::string& text, char stop)
{
    const auto start = Clock::now();
    size_t count = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    // Stepping past a hit on the last byte leaves p equal to end. The next search then covers zero
    // bytes and gives null, which ends the loop. For "a<b<" the hits are at 1 and 3, p ends at 4
    // and count is 2.
    while ((p = static_cast<const char*>(std::memchr(p, stop, static_cast<size_t>(end - p)))) != nullptr)
    {
        ++count;
        ++p;
    }
    // Without a use of count the compiler could drop the whole walk, and the reference would look
    // endlessly fast.
    benchmark::DoNotOptimize(count);
    return SecondsSince(start);
}

void Report(benchmark::State& state, const std::string& text, double scanSeconds, double referenceSeconds)
{
    // Both times are sums over all iterations, so the bytes are multiplied by the iteration count
    // too.
    const double bytes = static_cast<double>(text.size()) * static_cast<double>(state.iterations());
    const double scanRate = bytes / scanSeconds;
    const double referenceRate = bytes / referenceSeconds;
    state.counters["scanner_MBps"] = scanRate / 1e6;
    state.counters["reference_MBps"] = referenceRate / 1e6;
    // The bytes cancel out, which leaves scanSeconds / referenceSeconds. With 20 ms of scanning
    // against 5 ms of walking the counter shows 4: the scanner runs at a quarter of the reference
    // speed.
    state.counters["ratio_1_in"] = referenceRate / scanRate;
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

// Each round gives the seconds of its timed step; the reference scan of the
// same text runs beside it untimed.
template <class TRound>
void TimeAgainstReference(benchmark::State& state, const std::string& text, char stop, TRound round)
{
    double seconds = 0;
    double reference = 0;
    for (auto _ : state)
    {
        // The sum takes what the round itself measured, not the library's clock, so a round can
        // leave its own preparation out. The pause below keeps the reference walk out of the
        // library's figure as well.
        seconds += round();
        state.PauseTiming();
        reference += ReferenceSeconds(text, stop);
        state.ResumeTiming();
    }
    Report(state, text, seconds, reference);
}

bool CheckInput(benchmark::State& state, const std::string& text, const char* package)
{
    if (!text.empty())
        return true;
    // Marks the run as failed and names the package to install. The caller has to return on false,
    // before it enters the timing loop.
    state.SkipWithError((std::string("corpus missing: install the Debian package ") + package).c_str());
    return false;
}

void BM_HtmlParse(benchmark::State& state)
{
    const std::string& text = HtmlInput();
    if (!CheckInput(state, text, "python3.11-doc"))
        return;
    // Made and initialised once, outside the loop, so the rounds time Parse alone on one reused
    // parser.
    HTMLParser parser;
    parser.Init();
    TimeAgainstReference(state, text, '<',
                         [&]
                         {
                             const auto start = Clock::now();
                             parser.Parse("page", text);
                             return SecondsSince(start);
                         });
}
BENCHMARK(BM_HtmlParse)->Unit(benchmark::kMillisecond);

void BM_HtmlRewrite(benchmark::State& state)
{
    const std::string& text = HtmlInput();
    if (!CheckInput(state, text, "python3.11-doc"))
        return;
    HTMLParser parser;
    parser.Init();
    TimeAgainstReference(state, text, '<',
                         [&]
                         {
                             // Each round gets its own copy, so whatever the call does to page,
                             // the next round starts from the same text. The copy is made under a
                             // pause and before start is taken, so neither clock counts it.
                             state.PauseTiming();
                             std::string page = text;
                             state.ResumeTiming();
                             const auto start = Clock::now();
                             parser.SetCustomIdsByStrHtml("page", page, "qbId");
                             const double seconds = SecondsSince(start);
                             benchmark::DoNotOptimize(page.data());
                             return seconds;
                         });
}
BENCHMARK(BM_HtmlRewrite)->Unit(benchmark::kMillisecond);

void BM_CssParse(benchmark::State& state)
{
    const std::string& text = CssInput();
    if (!CheckInput(state, text, "libjs-bootstrap5"))
        return;
    CSSParser parser;
    parser.Init();
    TimeAgainstReference(state, text, ';',
                         [&]
                         {
                             const auto start = Clock::now();
                             parser.Parse("sheet", text);
                             return SecondsSince(start);
                         });
}
BENCHMARK(BM_CssParse)->Unit(benchmark::kMillisecond);

// 100,000 distinct names of 4 to 40 bytes, about 5 % with a non-ASCII
// letter, distinct modification times, in byte order as the search loads them.
const std::vector<FileNameEntry>& Names()
{
    // The generator has a fixed seed, so the names are the same from run to run and results can be
    // compared. The set drops duplicates and hands the names back in byte order, which is why
    // nothing is sorted afterwards.
    static const std::vector<FileNameEntry> names = [] {
        static const char* const extensions[] = {".html", ".htm", ".css", ".js", ".php", ".png", ".jpg", ".svg", ".json", ".txt"};
        static const char* const accents[] = {"\xc3\xa9", "\xc3\xbc", "\xc3\x85", "\xc3\xb1"};
        const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
        std::mt19937 random(4242);
        std::set<std::string> unique;
        while (unique.size() < 100000)
        {
            const char* extension = extensions[random() % 10];
            // The remainder runs from 0 to 36, so total lies between 4 and 40.
            const size_t total = 4 + random() % 37;
            const size_t extensionLength = std::strlen(extension);
            std::string name;
            // The stem fills what the extension leaves, but has at least one byte. A total of 20
            // with ".html" gives a stem of 15; a total of 6 gives 1, and the name still has 6
            // bytes.
            const size_t stem = total > extensionLength + 1 ? total - extensionLength : 1;
            while (name.size() < stem)
            {
                // An accented letter takes two bytes, so it is added only when both fit. Otherwise
                // the stem could run one byte past its length.
                if (random() % 100 < 1 && name.size() + 2 <= stem)
                    name += accents[random() % 4];
                else
                    name += letters[random() % letters.size()];
            }
            name += extension;
            // About one name in twenty trades its first two bytes for one two-byte letter, so its
            // length stays the same. Names that already hold such a letter are left alone, because
            // substr(2) might cut one in half.
            if (random() % 20 == 0 && name.find('\xc3') == std::string::npos)
                name = accents[random() % 4] + name.substr(2);
            unique.insert(name);
        }
        std::vector<FileNameEntry> out;
        int64_t time = 1700000000;
        std::vector<int64_t> times;
        for (size_t i = 0; i < unique.size(); ++i)
            times.push_back(time + static_cast<int64_t>(i));
        // The times are the distinct values 1700000000 to 1700099999. Shuffling them unties the
        // order by time from the order by name, so the "newest first" runs have real sorting to
        // do.
        std::shuffle(times.begin(), times.end(), random);
        size_t i = 0;
        for (const std::string& name : unique)
            out.emplace_back(name, times[i++]);
        return out;
    }();
    return names;
}

void BM_FilterKeystroke(benchmark::State& state)
{
    static const char* const typed[] = {"", "s", "st", "s1ht", "s1e.html"};
    // The first argument picks the typed text, so it must stay within the five entries of typed;
    // the second chooses the order.
    const std::string text = typed[state.range(0)];
    const bool alphabetical = state.range(1) != 0;
    FileNamesMatchedList list;
    // With these PCRE flags a letter matches in either case, and a two-byte letter counts as one
    // character.
    list.m_iOptions = PCRE_UTF8 | PCRE_CASELESS;
    size_t kept = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        // m_vNames is both the input and the result of Execute, so the full list has to be put
        // back for each round. The pause leaves this copy of 100,000 entries out of the
        // keystroke's time.
        list.m_vNames = Names();
        state.ResumeTiming();
        list.SetRegex(text);
        list.Execute(false, alphabetical);
        kept = list.m_vNames.size();
    }
    state.counters["kept"] = static_cast<double>(kept);
    state.SetLabel(std::string("typed \"") + text + "\", " + (alphabetical ? "by name" : "newest first"));
}
// Five texts times two orders make ten runs. The numbers in the first list are indexes into typed,
// so a new text there needs a new number here.
BENCHMARK(BM_FilterKeystroke)->ArgsProduct({{0, 1, 2, 3, 4}, {1, 0}})->Unit(benchmark::kMillisecond);
}
