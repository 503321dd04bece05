// Our XML property-list reader: what it keeps, and what it refuses.
#include "PropertyList/PropertyList.h"

#include <gtest/gtest.h>

namespace
{
// Wraps a body in the XML declaration, DOCTYPE and plist element, so a case in these tests spells
// out just the part it is about. An empty body gives a well-formed plist element with no value in
// it, which the refusal test uses.
std::string Plist(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Example//DTD PLIST 1.0//EN\" \"http://example.invalid/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">" +
           body + "</plist>\n";
}

std::string Nested(int depth)
{
    // All the opening tags come before all the closing ones, so the arrays sit inside each other:
    // a depth of 2 gives <array><array></array></array>. A depth of 0 gives empty text.
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<array>";
    for (int i = 0; i < depth; ++i)
        text += "</array>";
    return text;
}

// A missing key and a value of another type both come back as null, so one ASSERT_TRUE covers
// both. The pointer belongs to root and must not outlive it.
const PropertyList* StringIn(const PropertyList& root, const std::string& key)
{
    const PropertyList* value = root.Find(key);
    return value && value->IsString() ? value : nullptr;
}
} // namespace

TEST(PropertyListTest, KeepsStringsAsWrittenAndKeysInOrder)
{
    // The key b occurs twice on purpose: the later value wins, but the key keeps the place of its
    // first occurrence.
    const std::string text = Plist("<dict><key>b</key><string>first</string>"
                                   "<key>spaced</key><string> meta.preprocessor.c</string>"
                                   "<key>double</key><string>a  b</string>"
                                   "<key>entities</key><string>&lt;&amp;&gt;&quot;&apos;&#65;&#x42;</string>"
                                   "<key>cdata</key><string><![CDATA[<x> &amp;]]></string>"
                                   "<!-- a comment -->"
                                   "<key>number</key><integer>12</integer><key>flag</key><true/>"
                                   "<key>list</key><array><string>one</string><dict/></array>"
                                   "<key>b</key><string>last</string></dict>");
    std::string error;
    // The three bytes in front are a UTF-8 byte order mark, which the reader has to skip before
    // the XML declaration.
    const std::unique_ptr<PropertyList> root = PropertyList::Parse("\xEF\xBB\xBF" + text, error);
    ASSERT_TRUE(root) << error;
    ASSERT_TRUE(root->IsDictionary());

    std::vector<std::string> keys;
    for (const PropertyList::TEntry& entry : root->GetEntries())
        keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "spaced", "double", "entities", "cdata", "number", "flag", "list"}));
    ASSERT_TRUE(StringIn(*root, "b"));
    EXPECT_EQ(StringIn(*root, "b")->GetString(), "last");
    EXPECT_EQ(StringIn(*root, "spaced")->GetString(), " meta.preprocessor.c");
    EXPECT_EQ(StringIn(*root, "double")->GetString(), "a  b");
    // Five named entities give <&>"', then decimal 65 gives A and hexadecimal 42 (66) gives B.
    EXPECT_EQ(StringIn(*root, "entities")->GetString(), "<&>\"'AB");
    // Inside CDATA nothing is decoded, so &amp; stays five characters.
    EXPECT_EQ(StringIn(*root, "cdata")->GetString(), "<x> &amp;");
    // Numbers and flags keep their entry, and so their place in the key order, but share the type
    // EPL_Other.
    EXPECT_EQ(root->Find("number")->GetType(), PropertyList::EPL_Other);
    EXPECT_EQ(root->Find("flag")->GetType(), PropertyList::EPL_Other);
    const PropertyList* list = root->Find("list");
    ASSERT_TRUE(list && list->IsArray());
    ASSERT_EQ(list->GetItems().size(), 2u);
    EXPECT_EQ(list->GetItems()[0]->GetString(), "one");
    EXPECT_TRUE(list->GetItems()[1]->IsDictionary());
}

TEST(PropertyListTest, NestingUpToTheBoundIsRead)
{
    std::string error;
    // The "too deep" case below has one array more and is refused, so together the two tests pin
    // the bound from both sides.
    EXPECT_TRUE(PropertyList::Parse(Plist(Nested(PropertyList::kMaxDepth - 1)), error)) << error;
}

TEST(PropertyListTest, RefusesWhatIsNotAWellFormedPropertyList)
{
    struct SCase
    {
        const char* m_pWhat;
        std::string m_sText;
    };
    // Two inputs depend on lengths. The binary one passes 13 because its zero bytes would end a C
    // string early: 8 for bplist00 plus 5. The truncated one keeps 36 characters of its body, 20
    // plus the 7 of <dict/> plus the 9 of the closing </plist> line, so it stops right after
    // </string> with dict and plist still open.
    const std::vector<SCase> cases = {
        {"empty", ""},
        {"not XML", "this is no markup"},
        {"JSON", "{\"settings\": []}"},
        {"binary", std::string("bplist00\xd1\x01\x02\x00\x00", 13)},
        {"another document", "<html><body/></html>"},
        {"empty plist", Plist("")},
        {"two values", Plist("<dict/><dict/>")},
        {"truncated", Plist("<dict><key>a</key><string>b</string></dict>").substr(0, Plist("<dict/>").size() + 20)},
        {"key without value", Plist("<dict><key>a</key></dict>")},
        {"value without key", Plist("<dict><string>a</string></dict>")},
        {"key in an array", Plist("<array><key>a</key></array>")},
        {"element in a string", Plist("<string>a<dict/></string>")},
        {"text between values", Plist("<array>loose<string>a</string></array>")},
        {"unknown element", Plist("<dict><key>a</key><colour/></dict>")},
        {"unknown entity", Plist("<string>&nbsp;</string>")},
        {"not UTF-8", Plist("<string>caf\xE9</string>")},
        {"too deep", Plist(Nested(PropertyList::kMaxDepth))},
        {"nesting bomb", Plist(Nested(100000))},
    };
    for (const SCase& test : cases)
    {
        // Declared inside the loop so that the message of an earlier case cannot satisfy the check
        // for this one.
        std::string error;
        EXPECT_FALSE(PropertyList::Parse(test.m_sText, error)) << test.m_pWhat;
        EXPECT_FALSE(error.empty()) << test.m_pWhat;
    }
}
