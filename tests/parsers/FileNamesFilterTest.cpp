/*
 * Checks the file name filter, which keeps the names that contain the typed characters in order
 * and records the byte offsets of the match. A run fills m_vNames, calls SetRegex with the typed
 * text and then Execute, which narrows and sorts m_vNames and fills m_vMatches with one entry per
 * kept name. The first tests pin single rules with fixed names. The later ones compare whole
 * results with reference functions, with a new list, and with the answers that Begin and Keeps
 * give for one name at a time.
 */
#include "FileNamesMatchedList.h"
#include "FileNamesReference.h"
#include "UpToLow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace
{
typedef std::vector<std::string> Names;
typedef std::vector<unsigned int> Offsets;

Names Sorted(Names names)
{
    std::sort(names.begin(), names.end());
    return names;
}

const int kCaseless = PCRE_UTF8 | PCRE_CASELESS;

class FileNamesFilterTest : public ::testing::Test
{
protected:
    void Load(const Names& names)
    {
        m_list.m_vNames.clear();
        int64_t time = 0;
        // The times rise with the position, so the last name loaded is the newest.
        for (const std::string& name : names)
            m_list.m_vNames.emplace_back(name, ++time);
    }
    // Sorts by name. Execute removes names from the list, so tests load them again before the next
    // call unless they want to filter what is left.
    Names Filter(const std::string& typed, bool caseSensitive = false, int options = kCaseless)
    {
        m_list.m_iOptions = options;
        m_list.SetRegex(typed);
        EXPECT_TRUE(m_list.Execute(caseSensitive, true)) << m_list.m_sError;
        Names kept;
        for (const FileNameEntry& entry : m_list.m_vNames)
            kept.push_back(entry.first);
        EXPECT_EQ(m_list.m_vMatches.size(), kept.size());
        return kept;
    }

    FileNamesMatchedList m_list;
};

TEST_F(FileNamesFilterTest, SubsequenceAndOffsets)
{
    Load({"cab", "bca", "a_b.html"});
    // bca has no b after its a and is dropped. For cab the walk takes offsets 1 and 2, for
    // a_b.html 0 and 2.
    EXPECT_EQ(Filter("ab"), (Names{"a_b.html", "cab"}));
    EXPECT_EQ(m_list.m_vMatches[0], (Offsets{0, 2}));
    EXPECT_EQ(m_list.m_vMatches[1], (Offsets{1, 2}));
    // Each typed character becomes a run of other characters followed by the character itself.
    EXPECT_EQ(m_list.m_sPattern, "[^a]*a[^b]*b");
}

TEST_F(FileNamesFilterTest, CaseFolding)
{
    Load({"ABBA"});
    EXPECT_EQ(Filter("Ab", false, kCaseless), (Names{"ABBA"}));
    EXPECT_EQ(m_list.m_vMatches[0], (Offsets{0, 1}));
    Load({"ABBA"});
    // With case the b finds no counterpart in ABBA, so nothing is kept.
    EXPECT_EQ(Filter("Ab", true, PCRE_UTF8), Names{});

    // The pattern folds non-ASCII case, the offset walk only A to Z.
    Load({"\xc3\xa9t\xc3\xa9"});
    EXPECT_EQ(Filter("\xc3\x89t"), (Names{"\xc3\xa9t\xc3\xa9"}));
    // The walk compares bytes: it finds C3 at offset 0, then looks for 89 in vain and stops there,
    // so the t gets no offset although the name is kept.
    EXPECT_EQ(m_list.m_vMatches[0], (Offsets{0}));
}

TEST_F(FileNamesFilterTest, TypedCharactersStandForThemselves)
{
    // Characters with a meaning in a pattern, inside a character class or outside it, and some
    // harmless ones.
    const char specials[] = "]\\^-[*?.()$|{+/} ";
    for (const char* c = specials; *c; ++c)
    {
        const std::string special(1, *c);
        SCOPED_TRACE(special);
        Load({"a" + special + "b", "abc", "x" + special, special + special});
        Names kept = Filter(special);
        // Where these characters sort relative to letters differs from one to the next, so the
        // test puts both sides into a common order.
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, Sorted({special + special, "a" + special + "b", "x" + special}));
        Load({"ab" + special, "a" + special + "b", "a" + special + special + "b"});
        // "ab" followed by the special character has no b after it and must be dropped, which
        // shows that the order of the typed text counts.
        kept = Filter("a" + special + "b");
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, Sorted({"a" + special + special + "b", "a" + special + "b"}));
    }
    Load({"index.html", "indexhtml"});
    EXPECT_EQ(Filter(".h"), (Names{"index.html"}));
    // The dot is escaped twice, once within the class and once as the character to find.
    EXPECT_EQ(m_list.m_sPattern, "[^\\.]*\\.[^h]*h");
    Load({"a(b).txt", "ab.txt"});
    EXPECT_EQ(Filter("("), (Names{"a(b).txt"}));
    Load({"a\0b", "ab"});
    // The literal given to Load ends at its zero byte and arrives as "a", so the three-byte name
    // is set here with its length.
    m_list.m_vNames[0].first = std::string("a\0b", 3);
    EXPECT_EQ(Filter(std::string("\0", 1)), (Names{std::string("a\0b", 3)}));
}

TEST_F(FileNamesFilterTest, MultiByteCharacterIsOneStep)
{
    Load({"caf\xc3\xa9.txt", "cafe.txt"});
    EXPECT_EQ(Filter("\xc3\xa9"), (Names{"caf\xc3\xa9.txt"}));
    // The two bytes of the letter form one step in the pattern, but the offsets still list both
    // bytes, 3 and 4.
    EXPECT_EQ(m_list.m_sPattern, "[^\xc3\xa9]*\xc3\xa9");
    EXPECT_EQ(m_list.m_vMatches[0], (Offsets{3, 4}));
}

TEST_F(FileNamesFilterTest, Orderings)
{
    Load({"b", "A", "a2", "a", "\xc3\xa9", "B"});
    // Names that differ only in case are equal and keep the order they were loaded in: A before a,
    // b before B. Bytes from 0x80 up sort before ASCII, as negative char values do.
    EXPECT_EQ(Filter(""), (Names{"\xc3\xa9", "A", "a", "a2", "b", "B"}));
    m_list.m_vNames = {{"five", 5}, {"nine", 9}, {"seven", 7}};
    m_list.SetRegex("");
    // false as the second argument sorts by time, newest first.
    ASSERT_TRUE(m_list.Execute(false, false));
    ASSERT_EQ(m_list.m_vNames.size(), 3u);
    EXPECT_EQ(m_list.m_vNames[0].second, 9);
    EXPECT_EQ(m_list.m_vNames[1].second, 7);
    EXPECT_EQ(m_list.m_vNames[2].second, 5);

    m_list.m_vNames = {{"b", 1}, {"A", 2}, {"a2", 3}, {"a", 4}};
    m_list.OrderList(true);
    EXPECT_EQ(m_list.m_vNames[0].first, "A");
    EXPECT_EQ(m_list.m_vNames[3].first, "b");
    EXPECT_TRUE(AlphabeticalCompare({"a", 0}, {"ab", 0}));
    // Neither name comes before the other, as a strict ordering requires of equal names.
    EXPECT_FALSE(AlphabeticalCompare({"A", 0}, {"a", 0}));
    EXPECT_FALSE(AlphabeticalCompare({"a", 0}, {"A", 0}));
    EXPECT_TRUE(AlphabeticalCompare({"\x80", 0}, {"\x01", 0}));
    EXPECT_TRUE(ModDateCompare({"a", 9}, {"b", 5}));
}

TEST_F(FileNamesFilterTest, OrderIsRecomputedWhenTheNamesChange)
{
    Load({"b", "a"});
    EXPECT_EQ(Filter(""), (Names{"a", "b"}));
    Load({"d", "c", "a"});
    EXPECT_EQ(Filter(""), (Names{"a", "c", "d"}));
    Load({"d", "c", "a"});
    EXPECT_EQ(Filter("c"), (Names{"c"}));
}

TEST_F(FileNamesFilterTest, EmptyListIsTheOneFailure)
{
    m_list.SetRegex("a");
    EXPECT_FALSE(m_list.Execute(false, true));
    EXPECT_EQ(m_list.m_sError, "List with names is empty.");
    // A new typed text clears the error of the previous run.
    m_list.SetRegex("b");
    EXPECT_EQ(m_list.m_sError, "");
}

TEST_F(FileNamesFilterTest, PatternThatDoesNotCompile)
{
    Load({"a"});
    // The qualified call reaches the base class version, which takes the text as a finished
    // pattern. The derived one would treat the bracket as a typed character.
    m_list.FileNamesList::SetRegex("(");
    EXPECT_FALSE(m_list.IsOk());
    EXPECT_FALSE(m_list.m_sError.empty());
    EXPECT_FALSE(m_list.GetRegex()->error().empty());
    m_list.FileNamesList::SetRegex("a+");
    // A good pattern after a broken one makes the list usable again.
    EXPECT_TRUE(m_list.IsOk());
    EXPECT_TRUE(m_list.GetRegex()->FullMatch("aa"));
}

TEST_F(FileNamesFilterTest, InvalidUtf8IsTakenByteByByte)
{
    // A cut sequence and the 5-byte form in the typed text.
    Load({"caf\xc3\xa9", "abc"});
    // A lone C3 matches the first byte of the two-byte letter, so its single offset is 3.
    EXPECT_EQ(Filter("\xc3"), (Names{"caf\xc3\xa9"}));
    EXPECT_EQ(m_list.m_vMatches[0], (Offsets{3}));
    Load({"x\xf8\x88y\x80\x80\x80", "\xf8"});
    // The name has a y between the bytes and is still kept, so each byte is a step of its own and
    // not part of one character.
    EXPECT_EQ(Filter("\xf8\x88\x80\x80\x80"), (Names{"x\xf8\x88y\x80\x80\x80"}));
    Load({"ab", "\xa9x"});
    EXPECT_EQ(Filter("\xa9"), (Names{"\xa9x"}));

    // Names that are not UTF-8 are matched too.
    Load({"a\xff" "b", "\xff\xfe", "ab"});
    // The literal is in two parts because "\xffb" would be read as one hex number.
    EXPECT_EQ(Filter("ab"), (Names{"a\xff" "b", "ab"}));
    EXPECT_EQ(m_list.m_vMatches[0], (Offsets{0, 2}));
    Load({"caf\xc3\xa9\xff", "cafe\xff"});
    EXPECT_EQ(Filter("\xc3\xa9"), (Names{"caf\xc3\xa9\xff"}));
    Load({"A\xff", "b\xff"});
    EXPECT_EQ(Filter("a"), (Names{"A\xff"}));
}

TEST_F(FileNamesFilterTest, TypedTextLongerThanEveryName)
{
    Load({"abc", "de"});
    EXPECT_EQ(Filter("abcd"), Names{});
    EXPECT_TRUE(m_list.m_vMatches.empty());
    Load({"abc"});
    // Every name is shorter than the typed text, so none can match, however long the text is.
    EXPECT_EQ(Filter(std::string(10000, '\xc3')), Names{});
    Load({std::string(300, 'a')});
    // Equal length is the limit at which a name can still match.
    EXPECT_EQ(Filter(std::string(300, 'a')), (Names{std::string(300, 'a')}));
}

TEST_F(FileNamesFilterTest, UpToLowFoldsAToZOnly)
{
    // @ and [ are the direct neighbours of A and Z in ASCII and must stay unchanged, as must the
    // bytes of a non-ASCII capital.
    EXPECT_EQ(UpToLow("AZaz09[@\xc3\x89"), "azaz09[@\xc3\x89");
    EXPECT_EQ(UpToLowChar('Q'), 'q');
    EXPECT_EQ(UpToLowC('\xc9'), '\xc9');
}
}

// Names of ASCII, other cases that PCRE relates to ASCII letters (long s,
// Kelvin sign), other letters, bytes that are not UTF-8, and names past 64
// bytes, against typed ASCII under each option: the kept names and their
// offsets are PCRE's, whichever way a name is decided.
TEST_F(FileNamesFilterTest, AgreesWithPcreOnSeededNames)
{
    // Pieces may join into new characters: C3 followed by 80 is a valid two-byte letter, while
    // either alone is not valid UTF-8.
    const char* const pieces[] = {"a", "B", "k", "K", "s", "S", "x", "1", ".", "-", "]", "\xc5\xbf", "\xe2\x84\xaa",
                                  "\xc3\xa9", "\xc3\x89", "\xe2\x82\xac", "\xff", "\xc3", "\x80"};
    const char typedBytes[] = "aBkKsSx1.-]";
    std::mt19937 random(20240607);
    const int optionSets[] = {PCRE_UTF8 | PCRE_CASELESS, PCRE_UTF8, PCRE_CASELESS, 0};
    for (int round = 0; round < 40; ++round)
    {
        std::vector<std::string> names;
        for (int i = 0; i < 300; ++i)
        {
            std::string name;
            // Every tenth name has up to 90 pieces, which takes many of them past 64 bytes; the
            // others have up to 12.
            const size_t parts = 1 + random() % (i % 10 == 0 ? 90 : 12);
            for (size_t p = 0; p < parts; ++p)
                name += pieces[random() % (sizeof(pieces) / sizeof(pieces[0]))];
            names.push_back(name);
        }
        std::string typed;
        for (size_t t = 1 + random() % 4; t > 0; --t)
            typed += typedBytes[random() % (sizeof(typedBytes) - 1)];
        const int options = optionSets[round % 4];
        // The case flag changes every four rounds and the options every round, so all eight
        // combinations occur, five times each in 40 rounds. The two settings are deliberately not
        // tied together.
        const bool caseSensitive = (round / 4) % 2 == 0;
        SCOPED_TRACE("typed \"" + typed + "\", options " + std::to_string(options));
        Load(names);
        m_list.m_iOptions = options;
        m_list.SetRegex(typed);
        const std::string bytePattern = ReferenceBytePattern(typed);
        ASSERT_TRUE(m_list.Execute(caseSensitive, true)) << m_list.m_sError;
        std::vector<FileNameEntry> expected;
        int64_t time = 0;
        for (const std::string& name : names)
        {
            // Counts like Load does, so the expected entries carry the same times as the loaded
            // ones.
            ++time;
            if (PcreMatches(m_list.m_sPattern, bytePattern, options, name))
                expected.emplace_back(name, time);
        }
        // Stable, because names equal apart from case have to stay in the order they were loaded.
        std::stable_sort(expected.begin(), expected.end(), AlphabeticalCompare);
        ASSERT_EQ(m_list.m_vNames, expected);
        ASSERT_EQ(m_list.m_vMatches.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(m_list.m_vMatches[i], ReferenceOffsets(typed, expected[i].first, caseSensitive)) << i;
    }
}

// A keystroke reuses the storage and the orders of the previous ones, and
// names it drops are let go as it walks; the results must be a fresh list's
// whether the loaded names stay the same, grow, shrink or change in the middle.
TEST_F(FileNamesFilterTest, SuccessiveKeystrokesGiveFreshResults)
{
    const Names base = {"alpha.html", "beta.css", "Gamma.js", "delta.txt", "alphabet.php", "zeta.css", "eta.js"};
    Names grown = base;
    grown.push_back("theta.html");
    Names changed = base;
    // The count and the names at both ends stay the same, so only a comparison of the whole list
    // notices this change.
    changed[3] = "delta2.txt";
    const Names shrunk(base.begin(), base.begin() + 4);
    // The steps run in sequence on one list and depend on what the previous ones left behind, so
    // their order is part of the test.
    const struct
    {
        const Names* names;
        const char* typed;
        bool alphabetical;
    } steps[] = {{&base, "a", true},   {&base, "", false},    {&base, "a", false}, {&grown, "", true},
                 {&grown, "t", false}, {&changed, "", true},  {&changed, "e", false}, {&shrunk, "", false},
                 {&shrunk, "zz", true}, {&base, "", true},    {&base, "l", false}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(std::string(step.typed) + (step.alphabetical ? " by name" : " newest first"));
        auto load = [&step](FileNamesMatchedList& list) {
            list.m_vNames.clear();
            int64_t time = 100;
            for (const std::string& name : *step.names)
                list.m_vNames.emplace_back(name, time -= 7);
            // Times fall from 93 in steps of 7, then the last name becomes the newest. Newest
            // first is therefore not the loading order, and the last name has to move to the
            // front.
            list.m_vNames.back().second = 1000;
            list.m_iOptions = kCaseless;
            list.SetRegex(step.typed);
        };
        load(m_list);
        ASSERT_TRUE(m_list.Execute(false, step.alphabetical));
        // Has no earlier run to draw on, so it gives the reference for this step.
        FileNamesMatchedList fresh;
        load(fresh);
        ASSERT_TRUE(fresh.Execute(false, step.alphabetical));
        EXPECT_EQ(m_list.m_vNames, fresh.m_vNames);
        EXPECT_EQ(m_list.m_vMatches, fresh.m_vMatches);
    }
}

// Keeps, walked over the names in their sorted order, answers what Execute
// keeps and the same match points, for every kind of name and typed text.
TEST(FileNamesKeepsTest, KeepsAnswersAsExecuteDoes)
{
    // Includes an empty name, bytes that are not UTF-8, a combining accent, the Kelvin sign and
    // names longer than 64 bytes.
    const Names names = {"index.html", "Index.HTML", "inline.css", "a", "",
                         "caf\xC3\xA9.txt", "cafe\xCC\x81.txt", "\xC3\x84rger.js", "bad\xFFin.html",
                         std::string(70, 'x') + "index.php", std::string(66, 'y') + "\xC3\xA9" + "ndex",
                         "[weird]\\name^-.txt", "KELVIN\xE2\x84\xAA.md"};
    const char* const typedTexts[] = {"", "i", "IN", "idx", "\xC3\xA9", "\xC3\x84", "k", "i\xC3", "[", "\\n", "e^-",
                                      "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"};
    for (const char* typed : typedTexts)
    {
        for (const bool caseSensitive : {false, true})
        {
            for (const bool alphabetical : {true, false})
            {
                SCOPED_TRACE(std::string(typed) + (caseSensitive ? " case" : " no case") +
                             (alphabetical ? " by name" : " newest first"));
                std::vector<FileNameEntry> entries;
                for (size_t i = 0; i < names.size(); ++i)
                    entries.emplace_back(names[i], static_cast<int64_t>((i * 7) % 5));
                const int options = caseSensitive ? PCRE_UTF8 : kCaseless;
                FileNamesMatchedList executed;
                executed.m_vNames = entries;
                executed.SetRegex(typed);
                executed.m_iOptions = options;
                const bool ran = executed.Execute(caseSensitive, alphabetical);

                // Gets the typed text and the options but no names; they are handed to Keeps one
                // at a time.
                FileNamesMatchedList walked;
                walked.SetRegex(typed);
                walked.m_iOptions = options;
                // Begin has to come before Keeps, and it must succeed exactly when Execute does.
                ASSERT_EQ(walked.Begin(caseSensitive), ran);
                if (!ran)
                    continue;
                std::vector<uint32_t> order(entries.size());
                for (uint32_t i = 0; i < order.size(); ++i)
                    order[i] = i;
                // Sorts the indices and not the entries, so entries[index] below visits the names
                // in display order.
                FileNamesList::SortEntries(entries, order, alphabetical);
                Names kept;
                std::vector<Offsets> matches;
                for (uint32_t index : order)
                {
                    // The 99 marks what the caller already had. Keeps appends behind it for a kept
                    // name and must leave the list alone otherwise: "idx" in index.html turns it
                    // into 99, 0, 2, 4.
                    Offsets offsets = {99};
                    if (!walked.Keeps(entries[index].first, offsets))
                    {
                        EXPECT_EQ(offsets, Offsets{99});
                        continue;
                    }
                    kept.push_back(entries[index].first);
                    // Skips the marker, so only the match points are compared.
                    matches.emplace_back(offsets.begin() + 1, offsets.end());
                }
                Names expected;
                for (const FileNameEntry& entry : executed.m_vNames)
                    expected.push_back(entry.first);
                // Equal without sorting either side, so this checks the order as well as the
                // choice of names.
                EXPECT_EQ(kept, expected);
                EXPECT_EQ(matches, executed.m_vMatches);
            }
        }
    }
}
