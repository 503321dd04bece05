/*
 * Checks browser discovery, address escaping and launching against desktop folders that the tests
 * build for themselves. Entry writes a desktop file together with the type index, and ListInProbe
 * starts a separate program over those folders and turns its output into rows that can be
 * compared. The launch tests call OpenWith in this process instead, on an entry that runs a shell
 * script, and Arguments waits for the file the script leaves behind. Entries have to be written
 * before the probe or launch that should see them.
 */
#include "Browsers/Browsers.h"
#include "Process/Process.h"
#include "TestEnvironment.h"

#include <gio/gio.h>

#include <chrono>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace
{
using Lines = std::vector<std::string>;

// The newline at the end matters: Entry puts sExtra straight after this text, so an added "Icon="
// line needs it to start on a line of its own.
const char* const kBrowserTypes = "MimeType=text/html;x-scheme-handler/http;x-scheme-handler/https;\n";

class BrowsersTest : public IsolatedTest
{
protected:
    // An entry, and its types in the folder's type index as the desktop's
    // own tools keep it: GIO looks types up only there.
    std::string Entry(const std::string& sFile, const std::string& sName, const std::string& sMime,
                      const std::string& sExec = "/bin/true %u", const std::string& sExtra = "")
    {
        // Splits the text after '=' at each semicolon: "MimeType=text/html;\n" gives "text/html"
        // and then "\n".
        std::istringstream types(sMime.substr(sMime.find('=') + 1));
        for (std::string sType; std::getline(types, sType, ';');)
        {
            // The line's closing newline comes out as a last piece and would otherwise be indexed
            // as a type.
            if (!sType.empty() && sType != "\n")
                m_mIndex[sType] += sFile + ";";
        }
        // The index is written anew from the whole map, so entries made earlier in the test stay
        // in it: two that share a type give "text/html=a.desktop;b.desktop;". Calling Entry twice
        // with one file name would list that file twice.
        std::string sIndex = "[MIME Cache]\n";
        for (const auto& type : m_mIndex)
            sIndex += type.first + "=" + type.second + "\n";
        m_env.WriteFile("data/applications/mimeinfo.cache", sIndex);
        return m_env.WriteFile("data/applications/" + sFile, "[Desktop Entry]\nType=Application\nName=" + sName +
                                                                 "\nExec=" + sExec + "\n" + sMime + sExtra);
    }

    void SetDefault(const std::string& sFile)
    {
        // ListInProbe passes this config folder as XDG_CONFIG_HOME, which is how the probe comes
        // to see the default.
        m_env.WriteFile("config/mimeapps.list", "[Default Applications]\nx-scheme-handler/https=" + sFile +
                                                    "\ntext/html=" + sFile + "\n");
    }

    // "name|file|version|icon" for each browser the probe lists.
    Lines ListInProbe()
    {
        // Runs the probe with its desktop folders moved under the test's root, so browsers
        // installed on the machine don't get into the rows.
        Process probe({LW_BROWSERS_PROBE});
        probe.SetVariable("XDG_DATA_DIRS", m_env.Root() + "data");
        probe.SetVariable("XDG_DATA_HOME", m_env.Root() + "home-data");
        probe.SetVariable("XDG_CONFIG_HOME", m_env.Root() + "config");
        probe.SetVariable("XDG_CONFIG_DIRS", m_env.Root() + "config-dirs");
        probe.SetVariable("XDG_CURRENT_DESKTOP", std::nullopt);
        // Keeps LeakSanitizer from reporting leaks at the probe's exit, which could turn a good
        // listing into a failed run.
        probe.SetVariable("ASAN_OPTIONS", "detect_leaks=0");
        probe.KeepOutput(Process::EPO_KeepAll, 1 << 20);
        probe.SetTimeLimit(60000);
        SProcessResult result;
        EXPECT_TRUE(probe.Run(result));
        EXPECT_TRUE(result.bExited) << result.sOutput;
        Lines vBrowsers;
        std::istringstream lines(result.sOutput);
        for (std::string sLine; std::getline(lines, sLine);)
        {
            // Lines without the tag, such as a library's warning, are passed over.
            if (sLine.rfind("browser\t", 0) != 0)
                continue;
            // Eight is the length of the tag: seven letters and the tab.
            std::string sRow = sLine.substr(8);
            for (char& c : sRow)
                c = c == '\t' ? '|' : c;
            // An empty last field still leaves its bar, so a browser without an icon ends in
            // "|0.0.0|".
            vBrowsers.push_back(sRow);
        }
        return vBrowsers;
    }

    std::string AppFile(const std::string& sFile) { return m_env.Root() + "data/applications/" + sFile; }

    // Type to the desktop files that handle it, each name followed by a semicolon, gathered over
    // the Entry calls of one test.
    std::map<std::string, std::string> m_mIndex;
};

TEST_F(BrowsersTest, OnlyHttpsHandlersThatShowHtmlAreBrowsersInDesktopFileOrderWhateverTheDefault)
{
    // Zeta alone passes every condition: Editor lacks the https type, Links lacks HTML, and Broken
    // has both but names a program that doesn't exist.
    Entry("zeta-browser.desktop", "Zeta", kBrowserTypes, "/bin/true %u", "Icon=web-browser\n");
    Entry("editor.desktop", "Editor", "MimeType=text/html;\n");
    Entry("https-only.desktop", "Links", "MimeType=x-scheme-handler/https;\n");
    Entry("broken.desktop", "Broken", kBrowserTypes, "/no/such/program %u");
    const std::string sZeta = "Zeta|" + AppFile("zeta-browser.desktop") + "|0.0.0|web-browser";
    EXPECT_EQ(Lines({sZeta}), ListInProbe());

    // Alpha is written after Zeta but must come first, which rules out creation order.
    Entry("alpha-browser.desktop", "Alpha", kBrowserTypes);
    const Lines vBoth = {"Alpha|" + AppFile("alpha-browser.desktop") + "|0.0.0|", sZeta};
    for (const char* pDefault : {"zeta-browser.desktop", "alpha-browser.desktop"})
    {
        SetDefault(pDefault);
        EXPECT_EQ(vBoth, ListInProbe()) << "default " << pDefault;
    }
}

TEST_F(BrowsersTest, AddressesAreEscapedAsUtf8KeepingReservedCharactersAndPercents)
{
    struct SRow
    {
        const char* pIn;
        const char* pOut;
    };
    // Each byte of a non-ASCII letter is escaped by itself, so C3 A9 becomes %C3%A9. The percent
    // of "%41" stays, or an address escaped already would be escaped twice.
    for (const SRow& row : std::vector<SRow>{
             {"http://example.com/a b.html", "http://example.com/a%20b.html"},
             {"https://u@h.org:8080/p;x/q?a=1&b=%41+c,d#top!$'()*", "https://u@h.org:8080/p;x/q?a=1&b=%41+c,d#top!$'()*"},
             {"http://h/caf\xC3\xA9 \"<x>\"", "http://h/caf%C3%A9%20%22%3Cx%3E%22"},
             {"", ""}})
        EXPECT_EQ(row.pOut, Browsers::EscapeAddress(row.pIn)) << row.pIn;

    // In a file path '#' is part of the name and becomes %23; left alone it would start a
    // fragment, as it does in the addresses above.
    EXPECT_EQ("file:///tmp/a%20b.html", Browsers::FileUri("/tmp/a b.html"));
    EXPECT_EQ("file:///tmp/caf%C3%A9%23.html", Browsers::FileUri("/tmp/caf\xC3\xA9#.html"));
}

// A fixture application that writes the address it is given to a file.
class BrowserLaunchTest : public BrowsersTest
{
protected:
    void SetUp() override
    {
        // The script writes args.tmp and then renames it. Arguments polls for args.txt, so it
        // can't read a half-written file.
        m_sRecorder = m_env.WriteFile("bin/record.sh", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + m_env.Root() +
                                                           "args.tmp\"\nmv \"" + m_env.Root() + "args.tmp\" \"" +
                                                           m_env.Root() + "args.txt\"\n");
        chmod(m_sRecorder.c_str(), 0755);
        m_sEntry = Entry("recorder.desktop", "Recorder", kBrowserTypes, m_sRecorder + " %u");
    }

    // What the application was started with, once it has written it.
    std::string Arguments()
    {
        const std::string sFile = m_env.Root() + "args.txt";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!Exists(sFile) && std::chrono::steady_clock::now() < deadline)
        {
            // Handles whatever is pending on GLib's default context without blocking, so that work
            // GIO has queued there can go on during the wait.
            while (g_main_context_iteration(nullptr, FALSE))
            {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const std::string sArguments = ReadFileText(sFile);
        // Removed so that a second launch in the same test waits for its own result and doesn't
        // read this one.
        remove(sFile.c_str());
        return sArguments;
    }

    std::string m_sRecorder;
    std::string m_sEntry;
};

TEST_F(BrowserLaunchTest, TheApplicationGetsThePageFileAddressAndAnEscapedAddress)
{
    // GIO hands a local file's address to the application as its path.
    const std::string sPage = m_env.WriteFile("site/a b.html", "<p>page</p>");
    ASSERT_TRUE(Browsers::OpenWith(m_sEntry, Browsers::FileUri(sPage)));
    const std::string sGiven = Arguments();
    // The script prints one line for each argument, so an address split at its space would give
    // two lines and match neither form.
    EXPECT_TRUE(sGiven == "file://" + m_env.Root() + "site/a%20b.html\n" || sGiven == sPage + "\n") << sGiven;

    ASSERT_TRUE(Browsers::OpenWith(m_sEntry, Browsers::EscapeAddress("http://example.com/a b.html")));
    EXPECT_EQ("http://example.com/a%20b.html\n", Arguments());
}

TEST_F(BrowserLaunchTest, UnusableEntriesGiveFalseAndOneLineOnStandardError)
{
    const std::string sGarbage = m_env.WriteFile("data/applications/garbage.desktop", "\x01\x02 not an entry");
    const std::string sMissingProgram = Entry("missing.desktop", "Missing", kBrowserTypes, "/no/such/browser %u");
    // In turn: a path with no file, a file that is no desktop entry, an entry whose program is
    // missing, and an empty path.
    for (const std::string& sEntry : {m_env.Root() + "nothing.desktop", sGarbage, sMissingProgram, std::string()})
    {
        // Captured anew for each entry, so that one silent failure can't be made up for by another
        // that prints two lines.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Browsers::OpenWith(sEntry, "http://example.com/")) << sEntry;
        const std::string sError = testing::internal::GetCapturedStderr();
        EXPECT_EQ(1, std::count(sError.begin(), sError.end(), '\n')) << sError;
    }
}
} // namespace
