// Loading the lists of a large language happens when its first file opens,
// on the main thread: it should take well under 100 ms. The fixture has the
// size of the modern HTML completion data (about 150 keys, 20,000
// parameters, 25,000 values) beside a second language of the same size.
#include "CppSQLite3.h"
#include "LanguagesKeywords.h"
#include "LanguagesStyles.h"
#include "SharedSettsDB.h"
#include "support/BenchFolder.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

namespace
{
constexpr int kKeys = 150;
constexpr int kParamsPerKey = 133; // about 20,000 in all
// Per keyword set: with four sets, a language gets 1,600 words.
constexpr int kWords = 400;

// Needs the schema in place and an open transaction around it, which CBenchFile provides. Parent
// rows go in before their children, because the children carry the parents' row ids.
void FillLanguage(CppSQLite3DB& rDB, int iLang)
{
    CppSQLite3Buffer oSQL;
    for (int iSet = 0; iSet < 4; ++iSet)
    {
        // The ids are set by hand and must differ between languages: language 1 takes 10 to 13,
        // language 2 takes 20 to 23. More than ten sets would run into the next language's ids.
        const int iIDKey = iLang * 10 + iSet;
        rDB.execDML(
            oSQL.format("INSERT INTO TEditorKeywords (IDKey, IDLang, KeyIndex) VALUES (%d, %d, %d)", iIDKey, iLang, iSet));
        for (int i = 0; i < kWords; ++i)
            rDB.execDML(oSQL.format("INSERT INTO TEditorKeywordsValues (IDKey, Value) VALUES (%d, 'word%d')", iIDKey, i));
    }
    int iValues = 0;
    for (int iKey = 0; iKey < kKeys; ++iKey)
    {
        rDB.execDML(oSQL.format("INSERT INTO TEditorAutoKeywords (IDLang, AutoKeyValue, SelfClosed) VALUES (%d, 'tag%d', %d)",
                                iLang, iKey, iKey % 7 == 0));
        // Must be read before the next insert, which would replace it with the id of a parameter
        // row.
        const int iIDAutoKey = static_cast<int>(rDB.lastRowId());
        for (int iParam = 0; iParam < kParamsPerKey; ++iParam)
        {
            rDB.execDML(
                oSQL.format("INSERT INTO TEditorAutoParameters (IDAutoKey, IDLang, Value) VALUES (%d, %d, 'attribute-%d')",
                            iIDAutoKey, iLang, iParam));
            const int iIDParam = static_cast<int>(rDB.lastRowId());
            // 25,000 values over 20,000 parameters: most have one, some two.
            const int iCount = iParam % 4 == 0 ? 2 : 1;
            // The counter runs across all keys of the language. A key asks for 133 + 34 = 167
            // values, so 150 keys would give 25,050; the cap cuts in at the last key, where
            // parameters 93 to 132 get none.
            for (int v = 0; v < iCount && iValues < 25000; ++v, ++iValues)
                rDB.execDML(oSQL.format("INSERT INTO TEditorAutoValues (IDParam, IDAutoKey, IDLang, Value) VALUES"
                                        " (%d, %d, %d, 'value-%d-%d')",
                                        iIDParam, iIDAutoKey, iLang, iParam, v));
        }
    }
}

class CBenchFile
{
public:
    // The path is built from the folder, so m_folder has to stay declared before m_sPath: members
    // are initialised in the order of declaration.
    CBenchFile() : m_folder("editor-records-bench"), m_sPath(m_folder.Path() + "SharedSettings.qbs")
    {
        std::ifstream oIn(SEED_SCHEMA_SQL);
        std::stringstream oSchema;
        oSchema << oIn.rdbuf();
        CppSQLite3DB oDB;
        oDB.open(m_sPath.c_str());
        oDB.execDML(oSchema.str().c_str());
        // One transaction for more than 90,000 inserts. Without it SQLite would commit each row on
        // its own, and the set-up would take far longer.
        oDB.execDML("BEGIN");
        FillLanguage(oDB, 1);
        FillLanguage(oDB, 2);
        CppSQLite3Buffer oSQL;
        for (int i = 0; i < 128; ++i)
            oDB.execDML(oSQL.format("INSERT INTO TEditorStyles (IDLang, StyleIndex, IDType, Words, Description)"
                                    " VALUES (1, %d, %d, 0, 'style %d')",
                                    i, i + 1, i));
        oDB.execDML("COMMIT");
    }
    const std::string& Path() const { return m_sPath; }

private:
    BenchFolder m_folder;
    std::string m_sPath;
};

// The file is built on the first call and shared by the benchmarks that use it. They call this
// before their timed loops, so the building isn't measured.
const CBenchFile& BenchFile()
{
    static CBenchFile oFile;
    return oFile;
}

// Drops log messages, so that writing them adds nothing to the measured times.
class CQuietDB : public SharedSettsDB
{
public:
    void SendToLog(const std::string&) override {}
};

void LoadLanguageKeywords(benchmark::State& state)
{
    CQuietDB oDB;
    // An error set before the loop makes the loop run zero times, so no return is needed here.
    if (!oDB.Init(BenchFile().Path()))
        state.SkipWithError("cannot open");
    for (auto _ : state)
    {
        // A new object each round, so no round finds lists loaded by an earlier one. The database
        // stays open throughout, and its opening isn't part of the time.
        LanguagesKeywords oKeywords;
        oKeywords.OpenDB(&oDB, 1);
        LanguageKeywords* pLang = oKeywords.GetLanguageKeywords(1);
        if (pLang == nullptr)
        {
            state.SkipWithError("no lists");
            // The range-based loop doesn't end by itself after an error, so it has to be left by
            // hand.
            break;
        }
        std::string sKeys;
        pLang->GetAutoCompKeys(sKeys);
        benchmark::DoNotOptimize(sKeys);
    }
}
BENCHMARK(LoadLanguageKeywords)->Unit(benchmark::kMillisecond);

// The shipped seed's HTML 5 lists, read from a copy of the built seed.
class CSeedCopy
{
public:
    CSeedCopy() : m_folder("editor-records-seed"), m_sPath(m_folder.Path() + "SharedSettings.qbs")
    {
        std::ifstream oIn(SHIPPED_SEED_DB, std::ios::binary);
        std::ofstream oOut(m_sPath, std::ios::binary);
        oOut << oIn.rdbuf();
    }
    const std::string& Path() const { return m_sPath; }

private:
    BenchFolder m_folder;
    std::string m_sPath;
};

void LoadSeedHtml5Keywords(benchmark::State& state)
{
    // Static, because the library may call this function several times while it settles the number
    // of iterations; the seed is copied just once.
    static CSeedCopy oSeed;
    CQuietDB oDB;
    if (!oDB.Init(oSeed.Path()))
        state.SkipWithError("cannot open");
    constexpr int kHtml5 = 12;
    for (auto _ : state)
    {
        LanguagesKeywords oKeywords;
        oKeywords.OpenDB(&oDB, 1);
        LanguageKeywords* pLang = oKeywords.GetLanguageKeywords(kHtml5);
        if (pLang == nullptr)
        {
            state.SkipWithError("no lists");
            break;
        }
        std::string sKeys;
        pLang->GetAutoCompKeys(sKeys);
        benchmark::DoNotOptimize(sKeys);
    }
}
BENCHMARK(LoadSeedHtml5Keywords)->Unit(benchmark::kMillisecond);

// What the first HTML 5 page's view reads: the keyword sets of its language
// and of the languages its engine takes script keywords from (PHP,
// JavaScript, Python, HTML). Argument 1: the sets alone, as the view reads
// them; 0: the whole languages, for comparison.
void SeedHtml5PageKeywordSets(benchmark::State& state)
{
    static CSeedCopy oSeed;
    CQuietDB oDB;
    if (!oDB.Init(oSeed.Path()))
        state.SkipWithError("cannot open");
    // Read once, outside the loop; both variants then run the same code but for the one call that
    // fetches a language.
    const bool bSetsAlone = state.range(0) == 1;
    for (auto _ : state)
    {
        LanguagesKeywords oKeywords;
        oKeywords.OpenDB(&oDB, 1);
        std::string sList;
        for (int iLang : {12, 5, 3, 8, 1})
        {
            const LanguageKeywords* pLang =
                bSetsAlone ? oKeywords.GetLanguageKeywordSets(iLang) : oKeywords.GetLanguageKeywords(iLang);
            if (pLang == nullptr)
            {
                state.SkipWithError("no lists");
                // A break would leave just the loop over the languages, and the timed loop would
                // go on after the error.
                return;
            }
            // Set 0 is read from each language into the same string, which keeps the two variants'
            // reading work alike and leaves the loading as the difference.
            pLang->GetKeyWords(0, sList);
        }
        benchmark::DoNotOptimize(sList);
    }
}
BENCHMARK(SeedHtml5PageKeywordSets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Reads the 128 styles that CBenchFile wrote for language 1, with a new object each round as in
// the keyword benchmarks. Reported in microseconds, unlike those.
void LoadLanguageStyles(benchmark::State& state)
{
    CQuietDB oDB;
    if (!oDB.Init(BenchFile().Path()))
        state.SkipWithError("cannot open");
    for (auto _ : state)
    {
        LanguagesStyles oStyles;
        oStyles.OpenDB(&oDB, 1);
        unsigned long iCount = 0;
        benchmark::DoNotOptimize(oStyles.GetLanguageStyles(1, iCount));
    }
}
BENCHMARK(LoadLanguageStyles)->Unit(benchmark::kMicrosecond);
} // namespace
