// Reading Vim colour schemes: whether the time grows with the text alone
// (the 21 stock schemes, once and sixteen times over; the ratio must stay
// under 20), and one parse of the largest stock scheme (under 50 ms).
#include "Vim2Sci.h"
#include "VimSchemeCorpus.h"
#include "support/BenchFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <vector>

namespace
{
typedef std::chrono::steady_clock Clock;

// Reads in binary, so the size of the result is the file's byte count, which both benchmarks below
// rely on. A file that can't be opened gives an empty string, not an error.
std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Hands the path back so that a caller can write the file and name it in one initialiser. The
// stream closes on return, so the text is on file before the parser opens it.
std::string WriteRepeated(const std::string& path, const std::string& unit, int times)
{
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < times; ++i)
        out << unit;
    return path;
}

double SecondsToParse(Vim2Sci& reader, const std::string& path)
{
    const auto start = Clock::now();
    reader.Parse(path);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Marking the run as skipped doesn't leave the benchmark function, so the caller has to return
// when this answers false.
bool HaveSchemes(benchmark::State& state, const std::vector<std::string>& schemes)
{
    if (!schemes.empty())
        return true;
    state.SkipWithError("corpus missing: install the Debian package vim-runtime");
    return false;
}

void BM_VimSchemesLinear(benchmark::State& state)
{
    const std::vector<std::string> schemes = StockVimSchemes();
    if (!HaveSchemes(state, schemes))
        return;
    std::string all;
    for (const std::string& path : schemes)
        all += ReadWhole(path);
    BenchFolder folder("colorschemes");
    const std::string once = WriteRepeated(folder.Path() + "once.vim", all, 1);
    const std::string sixteen = WriteRepeated(folder.Path() + "sixteen.vim", all, 16);
    Vim2Sci reader;
    reader.Init();
    double onceSeconds = 0;
    double sixteenSeconds = 0;
    // Both sizes are parsed in the same round, so a slow spell of the machine weighs on both sums
    // and distorts their ratio less.
    for (auto _ : state)
    {
        onceSeconds += SecondsToParse(reader, once);
        sixteenSeconds += SecondsToParse(reader, sixteen);
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["schemes"] = static_cast<double>(schemes.size());
    state.counters["once_KB"] = static_cast<double>(all.size()) / 1024;
    state.counters["once_ms"] = onceSeconds / rounds * 1e3;
    state.counters["sixteen_ms"] = sixteenSeconds / rounds * 1e3;
    // The number of rounds cancels out, so the plain sums will do. Time that grows with the text
    // gives about 16, quadratic growth would give about 256.
    state.counters["ratio_max_20"] = sixteenSeconds / onceSeconds;
}
BENCHMARK(BM_VimSchemesLinear)->Unit(benchmark::kMillisecond);

void BM_VimLargestStockScheme(benchmark::State& state)
{
    const std::vector<std::string> schemes = StockVimSchemes();
    if (!HaveSchemes(state, schemes))
        return;
    std::string largest;
    size_t largestSize = 0;
    for (const std::string& path : schemes)
    {
        const size_t size = ReadWhole(path).size();
        // The strict comparison keeps the first of several schemes of equal size.
        if (size > largestSize)
        {
            largest = path;
            largestSize = size;
        }
    }
    Vim2Sci reader;
    reader.Init();
    double seconds = 0;
    for (auto _ : state)
        seconds += SecondsToParse(reader, largest);
    // For a path without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path
    // becomes the label.
    state.SetLabel(largest.substr(largest.rfind('/') + 1));
    state.counters["ms_per_parse_max_50"] = seconds / static_cast<double>(state.iterations()) * 1e3;
}
BENCHMARK(BM_VimLargestStockScheme)->Unit(benchmark::kMillisecond);
} // namespace
