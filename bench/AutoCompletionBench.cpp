// The completion engine on a 1 MB page: a typed letter computes and reports
// its list within one frame (16 ms), and a caret move searches the matching
// tag within 3 ms. The lists are the shipped seed's, the classes those of
// 500 generated style sheets read by the style-sheet scanner.
#include "AutoCompletionP.h"
#include "CSSParserLib/CSSParser.h"
#include "LanguagesKeywords.h"
#include "ScintillaConstants.h"
#include "SharedSettsDB.h"
#include "support/BenchFolder.h"
#include "support/BenchWxMain.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>
#include <wx/stc/stc.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr int kHtml5 = 12;

class CQuietDB : public SharedSettsDB
{
public:
    void SendToLog(const std::string&) override {}
};

// Marks where the cases put the caret; each is found once in the page.
const char* const kEmptyClass = "<p class=\"\">";
const char* const kCardClass = "<p class=\"card-4\">";
const char* const kSection = "<p><se</p>";
const char* const kInputType = "<input type=\"e\">";

// The fixed seed makes the page the same on each run of a build. The marks go in once, when the
// page has passed 512 KB, so that about as much text lies before the caret as after it. Building
// stops after the first whole section that reaches 1 MB.
std::string Page()
{
    std::mt19937 random(2026);
    std::string sPage = "<!DOCTYPE html>\n<html>\n<body>\n<div class=\"page\">\n";
    bool bMarked = false;
    for (int iSection = 0; sPage.size() < 1024 * 1024; ++iSection)
    {
        sPage += "<section class=\"s" + std::to_string(random() % 50) + "\">\n";
        for (int i = 0; i < 4; ++i)
            sPage += "  <div class=\"card card-" + std::to_string(random() % 100) + "\"><img src=\"i" +
                     std::to_string(random() % 1000) + ".png\" alt=\"\"><span>text</span></div>\n";
        if (iSection % 10 == 0)
            sPage += "  <form><input type=\"text\" name=\"q\"><button>Go</button></form>\n"
                     "  <script>var n = " + std::to_string(iSection) + ";</script>\n"
                     "  <style>.x { color: red; }</style>\n";
        if (!bMarked && sPage.size() > 512 * 1024)
        {
            sPage += std::string(kEmptyClass) + kCardClass + kSection + kInputType + "\n";
            bMarked = true;
        }
        sPage += "</section>\n";
    }
    return sPage + "</div>\n</body>\n</html>\n";
}

// The sheet's number is part of its names, so no two sheets share one. Within a sheet the 100
// class rules draw from 1000 numbers and can repeat; 500 sheets thus give at most 50000 different
// classes, and 2500 ids.
std::string Sheet(std::mt19937& random, int iSheet)
{
    std::string sSheet;
    for (int i = 0; i < 100; ++i)
        sSheet += ".c" + std::to_string(iSheet) + "-" + std::to_string(random() % 1000) + " { color: red; }\n";
    for (int i = 0; i < 5; ++i)
        sSheet += "#i" + std::to_string(iSheet) + "-" + std::to_string(i) + " { margin: 0; }\n";
    return sSheet;
}

// Appends each new name, followed by a space, in the order first seen. The linear search grows
// slow with many names, but it runs in the set-up, outside the timed loops.
void Gather(const std::vector<std::string>& vNames, std::vector<std::string>& vSeen, std::string& rsJoined)
{
    for (const std::string& sName : vNames)
        if (std::find(vSeen.begin(), vSeen.end(), sName) == vSeen.end())
        {
            vSeen.push_back(sName);
            rsJoined += sName + " ";
        }
}

// One hidden view with the page, coloured once, and the HTML 5 engine.
struct SFixture
{
    SFixture() : folder("completion-bench")
    {
        const std::string sPath = folder.Path() + "SharedSettings.qbs";
        {
            // The database opens a copy, so the shipped seed stays as it is. The inner block
            // closes both streams, which flushes the copy, before Init opens it.
            std::ifstream oIn(SHIPPED_SEED_DB, std::ios::binary);
            std::ofstream oOut(sPath, std::ios::binary);
            oOut << oIn.rdbuf();
        }
        db.Init(sPath);
        keywords.OpenDB(&db, 1);
        pFrame = new wxFrame(nullptr, wxID_ANY, "bench");
        pView = new wxStyledTextCtrl(pFrame, wxID_ANY);
        pView->SetLexer(SCLEX_HTML);
        // The HTML lexer numbers its styles up to 127, which takes 7 bits, so this comes before
        // the page is coloured.
        Msg(SCI_SETSTYLEBITS, 7);
        sPage = Page();
        Msg(SCI_SETTEXT, 0, reinterpret_cast<long>(sPage.c_str()));
        Msg(SCI_COLOURISE, 0, -1);
        engine.Init(true, SCLEX_HTML, kHtml5, Show, Hide, Settings, Send, this);
        std::string sKeys;
        if (LanguageKeywords* pLang = keywords.GetLanguageKeywords(kHtml5))
            pLang->GetAutoCompKeys(sKeys);
        engine.SetKeys(sKeys);
        LoadSheets();
    }
    // The frame deletes its child view as well, so pView needs no delete of its own.
    ~SFixture() { delete pFrame; }

    void LoadSheets()
    {
        std::mt19937 random(7);
        CSSParser parser;
        parser.Init();
        std::vector<std::string> vSeenClasses, vSeenIds;
        std::string sClasses, sIds;
        for (int iSheet = 0; iSheet < 500; ++iSheet)
        {
            const std::string sKey = "s" + std::to_string(iSheet) + ".css";
            parser.Parse(sKey, Sheet(random, iSheet));
            std::vector<std::string> vClasses, vIds;
            parser.GetElementsClassIdByFile(sKey, vClasses, vIds);
            Gather(vClasses, vSeenClasses, sClasses);
            Gather(vIds, vSeenIds, sIds);
        }
        engine.SetCssClassIDs(sClasses, sIds);
    }

    // Stands in for the list window and keeps just the length, so the time covers working out the
    // list and reporting it, not drawing it.
    static bool Show(void* pUser, int, const std::string& sList)
    {
        static_cast<SFixture*>(pUser)->nListed = sList.size();
        return true;
    }
    static bool Hide(void*) { return true; }
    static bool Settings(void* pUser, ESM_SettingsType eType, void*& pRecord)
    {
        pRecord = eType == ESM_LanguagesKeywords ? &static_cast<SFixture*>(pUser)->keywords : nullptr;
        return pRecord != nullptr;
    }
    static bool Send(void* pUser, int iMessage, long lWParam, long lLParam, long& lResult)
    {
        lResult = static_cast<SFixture*>(pUser)->Msg(iMessage, lWParam, lLParam);
        return true;
    }
    long Msg(int iMessage, long lWParam = 0, long lLParam = 0)
    {
        return static_cast<long>(pView->SendMsg(iMessage, lWParam, lLParam));
    }
    void CaretAt(const std::string& sMark, size_t nOffset)
    {
        // The page is plain ASCII and was set unchanged, so an offset in sPage is also a position
        // in the view. The mark has to occur in the page.
        Msg(SCI_GOTOPOS, static_cast<long>(sPage.find(sMark) + nOffset));
    }

    // Members are destroyed in reverse order, so the folder outlives db, whose file lies in it,
    // and db outlives keywords, which was opened on it.
    BenchFolder folder;
    CQuietDB db;
    LanguagesKeywords keywords;
    wxFrame* pFrame;
    wxStyledTextCtrl* pView;
    std::string sPage;
    AutoCompletionP engine;
    size_t nListed = 0;
};

// Made on first use and gone before wx is, since it owns a window.
SFixture* g_pFixture = nullptr;

SFixture& Fixture()
{
    if (g_pFixture == nullptr)
    {
        g_pFixture = new SFixture();
        BenchBeforeWxCleanup([] { delete g_pFixture; });
    }
    return *g_pFixture;
}

// Calls OnChar without typing the letter into the page first. Building the fixture and placing the
// caret come before the loop and are not timed.
void Letter(benchmark::State& state, const std::string& sMark, size_t nOffset, char cLetter)
{
    SFixture& fixture = Fixture();
    fixture.CaretAt(sMark, nOffset);
    for (auto _ : state)
        fixture.engine.OnChar(cLetter);
    state.counters["list bytes"] = static_cast<double>(fixture.nListed);
}

// The offset counts from the mark's start. Here 10 lies between the two quotes; in the next three
// cases it lies just behind the letter passed, as 16 follows the 4 of card-4.
BENCHMARK_CAPTURE(Letter, InEmptyClassValue, kEmptyClass, 10, 'c')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Letter, InClassValue, kCardClass, 16, '4')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Letter, InTagName, kSection, 6, 'e')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Letter, InAttributeValue, kInputType, 14, 'e')->Unit(benchmark::kMillisecond);

void Highlight(benchmark::State& state, const std::string& sMark, size_t nOffset)
{
    SFixture& fixture = Fixture();
    fixture.CaretAt(sMark, nOffset);
    for (auto _ : state)
        fixture.engine.HighlightTags();
}

// This div's closing tag lies about 1 MB further on, near the end of the page, while the img of
// the next case has no closing tag to find.
BENCHMARK_CAPTURE(Highlight, CaretOnOutermostDiv, "<div class=\"page\">", 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Highlight, CaretOnFirstImg, "<img ", 2)->Unit(benchmark::kMillisecond);
} // namespace
