// The Vim colour-scheme reader: highlight lines, files it cannot read, its
// tables, and the colour schemes Debian's Vim ships.
#include "Vim2Sci.h"
#include "TestEnvironment.h"
#include "VimSchemeCorpus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <regex>
#include <set>

namespace
{
// Maps a group's key to two strings, foreground first and background second, each an empty string
// when the scheme sets no colour.
typedef std::map<int, std::vector<std::string>> TScheme;

// The colours expected for one key. The plain pointers are filled from string literals, so nothing
// has to be freed.
struct SGroup
{
    int m_iKey;
    const char* m_pForeground;
    const char* m_pBackground;
};

// The text is a std::string, not a plain pointer, because one case holds NUL bytes and gives its
// length, 28, by hand. A count that is too small would cut that case's last line short.
struct SLinesCase
{
    const char* m_pWhat;
    std::string m_sText;
    std::vector<SGroup> m_vGroups; // every other key holds two empty strings
};

// Builds keys 1 to 18 and leaves key 0 out. A test that compares a successful parse with this has
// to erase key 0 from the result first.
TScheme EmptyScheme()
{
    TScheme scheme;
    for (int key = 1; key <= 18; ++key)
        scheme[key] = {"", ""};
    return scheme;
}

// One reader serves all the parses of a test, so a colour left over from an earlier text would
// show up in the next comparison.
class Vim2SciTest : public IsolatedTest
{
protected:
    // Init has to come before the first Parse, which otherwise answers false.
    void SetUp() override { ASSERT_TRUE(m_reader.Init()); }

    TScheme Result() const
    {
        TScheme scheme;
        m_reader.GetColorScheme(scheme);
        return scheme;
    }

    // Each call writes the same file name again, so only the newest text is on disk. The check is
    // an EXPECT because an ASSERT cannot be used in a function that returns a value.
    TScheme ParseText(const std::string& text)
    {
        EXPECT_TRUE(m_reader.Parse(m_env.WriteFile("scheme.vim", text)));
        return Result();
    }

    Vim2Sci m_reader;
};
} // namespace

TEST_F(Vim2SciTest, HighlightLinesGiveTheirGroupsColours)
{
    // The colour stands at the front, before 4096 spaces. A reader that cut the line short instead
    // of dropping it would still colour key 1, which the case expects to stay empty.
    const std::string longLine = "hi Normal guifg=#a0b0c0" + std::string(4096, ' ') + "\n";
    // Expected colours have their outer byte pairs swapped, so #a0b0c0 becomes c0b0a0. Terminal
    // colour 208 is 16 + 5*36 + 2*6 + 0, the cube levels ff, 87 and 00, and comes out as 0087ff.
    // Entry 232 is the first grey, 080808. With the spaces gone, "guifg=#abc ctermfg=1" reads
    // "#abcctermfg=1", whose run of hex digits ends at the t, giving abcc. The name grey5 takes
    // the colour of grey, as that prefix is met first.
    const std::vector<SLinesCase> cases = {
        {"GUI colours reordered", "hi Normal guifg=#a0b0c0 guibg=#000000\n", {{1, "c0b0a0", "000000"}}},
        {"a colour name, the key found before lowering", "hi Comment guifg=Red\n", {{2, "0000FF", ""}}},
        {"palette entry", "hi Comment ctermfg=208\n", {{2, "0087ff", ""}}},
        {"below the palette", "hi Comment ctermfg=8\n", {{2, "000000", ""}}},
        {"above the palette", "hi Comment ctermfg=300\n", {{2, "000000", ""}}},
        {"NONE is no colour", "hi Comment ctermfg=NONE ctermbg=bg\n", {}},
        {"palette ends",
         "hi Comment ctermfg=16\nhi Type ctermfg=231\nhi String ctermfg=232\nhi Number ctermfg=255\n",
         {{2, "000000", ""}, {6, "ffffff", ""}, {14, "080808", ""}, {18, "eeeeee", ""}}},
        {"GUI wins within a line", "hi Constant guifg=#ff0000 ctermfg=21\n", {{8, "0000ff", ""}}},
        {"GUI wins over a later terminal line", "hi Normal guifg=#a0b0c0\nhi Normal ctermfg=21\n", {{1, "c0b0a0", ""}}},
        {"a later terminal line replaces a terminal colour",
         "hi Comment ctermfg=208\nhi Comment ctermfg=231\n",
         {{2, "ffffff", ""}}},
        {"NONE keeps a GUI background away from black",
         "hi Comment guifg=#6dceeb guibg=NONE\nhi Comment ctermfg=81 ctermbg=NONE\n",
         {{2, "ebce6d", ""}}},
        {"a line without colours keeps them",
         "hi Normal guifg=#a0b0c0 guibg=#000000\nhi Normal gui=bold\n",
         {{1, "c0b0a0", "000000"}}},
        {"short runs are not reordered", "hi Comment guifg=#abc\n", {{2, "abc", ""}}},
        {"spaces go before reading", "hi Comment guifg=#abc ctermfg=1\n", {{2, "abcc", ""}}},
        {"an earlier prefix in the table wins",
         "hi Comment guifg=aquamarine\nhi Type guifg=grey5\n",
         {{2, "FFFF00", ""}, {6, "808080", ""}}},
        {"a link copies the target as it is then",
         "hi Constant guifg=#aabbcc\nhi link Number Constant\nhi Constant guifg=#111111\n",
         {{8, "111111", ""}, {18, "ccbbaa", ""}}},
        {"a link onto itself changes nothing",
         "hi Number guifg=#123456\nhi link javaScriptNumber Number\n",
         {{18, "563412", ""}}},
        {"a link by substring",
         "hi String guifg=#010203\nhi link vimCommentString String\n",
         {{2, "030201", ""}, {14, "030201", ""}}},
        {"a link through the shared slot 0",
         "hi Normal guifg=#a0b0c0\nhi link Foo Normal\nhi! link Comment Foo\n",
         {{1, "c0b0a0", ""}, {2, "c0b0a0", ""}}},
        {"first substring match",
         "hi Cursor guibg=#ffffff\nhi CursorLine guibg=#333333\nhi CursorLineNr guifg=#112233\n",
         {{3, "332211", ""}, {4, "", "333333"}}},
        {"NormalFloat counts as Normal", "hi NormalFloat guifg=#a0b0c0\n", {{1, "c0b0a0", ""}}},
        {"groups kept away", "hi SpecialComment guifg=#112233\nhi ErrorMsg guifg=#112233\nhi SpecialChar guifg=#112233\n", {}},
        {"a comment line", "\" hi Normal guifg=#a0b0c0\n", {}},
        {"an indented comment is read", "  \" hi Normal guifg=#a0b0c0\n", {{1, "c0b0a0", ""}}},
        {"the last line without a line feed", "hi Normal guifg=#a0b0c0", {{1, "c0b0a0", ""}}},
        {"CR LF line ends",
         "hi Normal guifg=#a0b0c0 guibg=#000000\r\nhi Comment guifg=#010203\r\n",
         {{1, "c0b0a0", "000000"}, {2, "030201", ""}}},
        {"NUL bytes", std::string("hi Normal\0 guifg=#a0b0c0\n\0\0\n", 28), {{1, "c0b0a0", ""}}},
        {"an over-long line is skipped", longLine + "hi Comment guifg=#010203\n", {{2, "030201", ""}}},
        {"an empty file", "", {}},
    };
    for (const SLinesCase& test : cases)
    {
        // Starting from empty groups makes the comparison cover every key from 1 to 18, so a
        // colour that lands in a group the case does not name fails too.
        TScheme expected = EmptyScheme();
        for (const SGroup& group : test.m_vGroups)
            expected[group.m_iKey] = {group.m_pForeground, group.m_pBackground};
        TScheme result = ParseText(test.m_sText);
        // Slot 0 is shared by names without a group of their own, such as Foo in one link case, so
        // what it holds is not compared.
        result.erase(0);
        EXPECT_EQ(result, expected) << test.m_pWhat;
    }
}

TEST_F(Vim2SciTest, AFileThatCannotBeReadGivesFalseAndEmptyGroups)
{
    const std::string folder = m_env.Root() + "folder";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const std::string fifo = m_env.Root() + "fifo";
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here. A
    // reader that simply opened the path would hang the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = m_env.WriteFile("huge.vim", "hi Normal guifg=#a0b0c0\n");
    // The file begins with a valid line and is stretched to one byte over the limit, so its size
    // is the only reason to refuse it.
    ASSERT_EQ(truncate(huge.c_str(), static_cast<off_t>(Vim2Sci::kMaxFileSize) + 1), 0);

    for (const std::string& path : {m_env.Root() + "missing.vim", folder, fifo, huge})
    {
        // Fills the reader with a colour first. Without this the empty result below would also
        // pass for a reader that kept its old groups after a failure.
        ParseText("hi Normal guifg=#a0b0c0\n");
        EXPECT_FALSE(m_reader.Parse(path)) << path;
        // Key 0 is not erased here: after a failed read the result must hold exactly the keys 1 to
        // 18.
        EXPECT_EQ(Result(), EmptyScheme()) << path;
    }
}

TEST_F(Vim2SciTest, ParseBeforeInitAnswersFalseAndTouchesNothing)
{
    // A reader of its own, since SetUp has already initialised the fixture's.
    Vim2Sci reader;
    EXPECT_FALSE(reader.Parse(m_env.WriteFile("scheme.vim", "hi Normal guifg=#a0b0c0\n")));
    // The entry put in beforehand has to go: GetColorScheme replaces the map's content, and before
    // Init that leaves no keys at all, not 18 empty groups.
    TScheme result = {{5, {"x", "y"}}};
    reader.GetColorScheme(result);
    EXPECT_TRUE(result.empty());
}

TEST_F(Vim2SciTest, BinaryJunkKeepsTheResultsShape)
{
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(33);
    const char pieces[] = "hi Normal link Comment guifg=#ctermbg=\"\r\n\t 0123456789abcdef";
    std::string junk;
    // About three bytes in four come from pieces of real syntax, so that some junk gets past the
    // first checks. The - 1 leaves out the literal's closing NUL; the other bytes can take any
    // value.
    for (int i = 0; i < 200000; ++i)
        junk += random() % 4 ? pieces[random() % (sizeof(pieces) - 1)] : static_cast<char>(random() % 256);
    const TScheme result = ParseText(junk);
    for (int key = 1; key <= 18; ++key)
    {
        // Has to stop the test when the key is missing, because at() on the next line would throw.
        ASSERT_EQ(result.count(key), 1u);
        EXPECT_EQ(result.at(key).size(), 2u);
    }
}

TEST(Vim2SciTables, ColourNamesAreLowerCaseAndLongerNamesComeFirst)
{
    const std::regex value("#[0-9A-Fa-f]{6}");
    std::map<std::string, size_t> position;
    for (size_t i = 0; i < g_aVimColorNames.size(); ++i)
    {
        const ColorValue& entry = g_aVimColorNames[i];
        EXPECT_EQ(Vim2Sci::UpToLow(entry.m_sName), entry.m_sName);
        EXPECT_TRUE(std::regex_match(entry.m_sValue, value)) << entry.m_sName;
        // A repeated name overwrites its position instead of adding an entry, which the count
        // below then shows.
        position[entry.m_sName] = i;
    }
    EXPECT_EQ(position.size(), 402u) << "names are unique";

    // Collects pairs where a shorter name stands before a longer one that begins with it. The
    // reader takes the first prefix it meets, so such a longer name can never be reached.
    std::set<std::pair<std::string, std::string>> shadowed;
    for (const auto& shorter : position)
        for (const auto& longer : position)
            if (longer.first.size() > shorter.first.size() && longer.first.compare(0, shorter.first.size(), shorter.first) == 0 &&
                shorter.second < longer.second)
                shadowed.insert({shorter.first, longer.first});
    // The one accepted pair: aquamarine is read as aqua, as the highlight case with FFFF00
    // expects.
    EXPECT_EQ(shadowed, (std::set<std::pair<std::string, std::string>>{{"aqua", "aquamarine"}}));
}

namespace
{
// Swaps the first and last pair of digits, a0b0c0 to c0b0a0, and keeps their case. It needs six
// digits, which the patterns below guarantee.
std::string Reordered(const std::string& rgb)
{
    return rgb.substr(4, 2) + rgb.substr(2, 2) + rgb.substr(0, 2);
}

// Normal's pair from the last line that gives it both GUI colours.
std::vector<std::string> LastGuiNormal(const std::string& path)
{
    // White space must follow Normal, so NormalFloat does not match, and a line that starts with a
    // quote mark is passed over.
    static const std::regex normal(R"(^\s*hi(ghlight)?!?\s+Normal\s.*)");
    static const std::regex fg(R"(guifg=#([0-9A-Fa-f]{6}))");
    static const std::regex bg(R"(guibg=#([0-9A-Fa-f]{6}))");
    std::vector<std::string> pair = {"", ""};
    std::ifstream in(path);
    std::string line;
    std::smatch fgMatch;
    std::smatch bgMatch;
    // The matches point into line, so the pair is copied out before the next getline changes it. A
    // file without such a line gives two empty strings.
    while (std::getline(in, line))
        if (std::regex_match(line, normal) && std::regex_search(line, fgMatch, fg) && std::regex_search(line, bgMatch, bg))
            pair = {Reordered(fgMatch[1]), Reordered(bgMatch[1])};
    return pair;
}
} // namespace

TEST_F(Vim2SciTest, StockSchemesImportWithTheirGuiNormalColours)
{
    const std::vector<std::string> schemes = StockVimSchemes();
    // With no schemes the loop below would check nothing and still pass.
    ASSERT_FALSE(schemes.empty()) << "the vim-runtime package's colour schemes are not installed";
    RecordProperty("schemes", static_cast<int>(schemes.size()));
    std::map<std::string, TScheme> byName;
    for (const std::string& path : schemes)
    {
        ASSERT_TRUE(m_reader.Parse(path)) << path;
        const TScheme result = Result();
        // The expected pair comes from a separate reading of the file with regular expressions,
        // not from the reader under test.
        EXPECT_EQ(result.at(1), LastGuiNormal(path)) << path;
        byName[path.substr(path.rfind('/') + 1)] = result;
    }
    // Checked first because operator[] would quietly add an empty scheme for a missing name.
    ASSERT_EQ(byName.count("default.vim"), 1u);
    TScheme defaults = byName["default.vim"];
    defaults.erase(0);
    EXPECT_EQ(defaults, EmptyScheme());

    const TScheme& desert = byName["desert.vim"];
    EXPECT_EQ(desert.at(1), (std::vector<std::string>{"ffffff", "333333"}));
    EXPECT_EQ(desert.at(2), (std::vector<std::string>{"ebce6d", ""}));
    // A background of NONE has to stay an empty string and not turn into black. Key 0 is included
    // here.
    for (const auto& group : desert)
        EXPECT_NE(group.second[1], "000000") << "key " << group.first;
    EXPECT_EQ(byName["morning.vim"].at(1), (std::vector<std::string>{"000000", "e4e4e4"}));
}
