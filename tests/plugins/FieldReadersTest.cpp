// The typed readers of manifests and messages: what each stores, leaves,
// reports and answers, for values jsoncpp accepts more loosely than the
// manifest format does, and for containers that are no object.
#include "PluginsManager.h"

#include <json/json.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Selects which typed reader a row goes through; the switch in Read has one case for each.
enum EReader
{
    kString,
    kInt,
    kBool,
    kStringArray,
    kObjectArray,
};

// The key asked for is "k" in all rows; only the container around it and its value vary.
struct SReaderRow
{
    const char* pName;
    std::string sContainer; // JSON text
    EReader eReader;
    // Expected both as the return value and as the ok flag, which starts out true in the first
    // test.
    bool bRead;
    // The presets are "preset", 77, false, {"old"} and, for object arrays, a JSON string. With
    // false as the preset, a 1 taken loosely as true would show.
    std::string sDestination; // after the call; the preset when untouched
    // Only the text added by this call; the test puts the earlier text in front of it.
    std::string sAppended;
};

const std::string kNotInt = "Value of \"k\" is not an int.\n";
const std::string kNotBool = "Value of \"k\" is not a boolean.\n";
// Shared by a missing key, a null value and a container that is no object: in each of them there
// is no field to read.
const std::string kCantRead = "Can't read the \"k\" field.\n";

// Ints must be written as ints: 1.0 and 1e2 are refused although their values are whole. The
// limits are those of 32 bits, so 2147483647 is stored and 2147483648 is not. The two array
// readers differ on a bad element: strings are appended as they are read, so ["a", 2, "b"] leaves
// "old|a", while an object array is stored whole or not at all.
const std::vector<SReaderRow> kRows = {
    {"int 1", R"({"k": 1})", kInt, true, "1", ""},
    {"int 1.0", R"({"k": 1.0})", kInt, false, "77", kNotInt},
    {"int 1e2", R"({"k": 1e2})", kInt, false, "77", kNotInt},
    {"int as string", R"({"k": "1"})", kInt, false, "77", kNotInt},
    {"int max", R"({"k": 2147483647})", kInt, true, "2147483647", ""},
    {"int max + 1", R"({"k": 2147483648})", kInt, false, "77", kNotInt},
    {"int min", R"({"k": -2147483648})", kInt, true, "-2147483648", ""},
    {"int min - 1", R"({"k": -2147483649})", kInt, false, "77", kNotInt},
    {"int beyond 64 bits", R"({"k": 18446744073709551616})", kInt, false, "77", kNotInt},
    {"bool true", R"({"k": true})", kBool, true, "true", ""},
    {"bool 0", R"({"k": 0})", kBool, false, "false", kNotBool},
    {"bool 1", R"({"k": 1})", kBool, false, "false", kNotBool},
    {"bool as string", R"({"k": "true"})", kBool, false, "false", kNotBool},
    {"string", R"({"k": "text"})", kString, true, "text", ""},
    {"string with NUL", R"({"k": "a\u0000b"})", kString, true, std::string("a\0b", 3), ""},
    {"string from number", R"({"k": 5})", kString, false, "preset", "Value of \"k\" is not a string.\n"},
    {"null", R"({"k": null})", kString, false, "preset", kCantRead},
    {"missing key", R"({"other": 1})", kInt, false, "77", kCantRead},
    {"string array", R"({"k": ["a", "b"]})", kStringArray, true, "old|a|b", ""},
    {"string array, number in the middle", R"({"k": ["a", 2, "b"]})", kStringArray, false, "old|a",
     "\"k\" contains not string values.\n"},
    {"string array from string", R"({"k": "a"})", kStringArray, false, "old", "Value of \"k\" is not an array.\n"},
    {"object array", R"({"k": [{"a": 1}]})", kObjectArray, true, R"([{"a":1}])", ""},
    {"object array, non-object element", R"({"k": [{"a": 1}, 2]})", kObjectArray, false, R"("preset")",
     "\"k\" contains not objects values.\n"},
    {"array as container", R"([1, 2])", kString, false, "preset", kCantRead},
    {"string as container", R"("k")", kInt, false, "77", kCantRead},
    {"number as container", R"(5)", kBool, false, "false", kCantRead},
};

Json::Value Parse(const std::string& sText)
{
    Json::Value value;
    std::string sErrors;
    std::unique_ptr<Json::CharReader> pReader(Json::CharReaderBuilder().newCharReader());
    // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that returns
    // a value. The end is given by the size, not by a terminator.
    EXPECT_TRUE(pReader->parse(sText.data(), sText.data() + sText.size(), &value, &sErrors)) << sText;
    return value;
}

std::string Compact(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    // An empty indentation writes everything on one line without spaces, which is why the rows
    // expect [{"a":1}].
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

// Runs the row's reader with preset destinations; gives the destination as text.
bool Read(const SReaderRow& row, bool& bOk, std::string& sErrors, std::string& sDestination)
{
    const Json::Value container = Parse(row.sContainer);
    bool bRead = false;
    switch (row.eReader)
    {
    case kString:
    {
        std::string s = "preset";
        bRead = PluginsManager::ReadStringField(container, "k", s, bOk, sErrors);
        sDestination = s;
        break;
    }
    case kInt:
    {
        int i = 77;
        bRead = PluginsManager::ReadIntField(container, "k", i, bOk, sErrors);
        sDestination = std::to_string(i);
        break;
    }
    case kBool:
    {
        bool b = false;
        bRead = PluginsManager::ReadBoolField(container, "k", b, bOk, sErrors);
        sDestination = b ? "true" : "false";
        break;
    }
    case kStringArray:
    {
        std::vector<std::string> v = {"old"};
        bRead = PluginsManager::ReadStringArrayField(container, "k", v, bOk, sErrors);
        // Joins with "|" by appending to sDestination, so the caller must pass it in empty.
        for (size_t i = 0; i < v.size(); ++i)
            sDestination += (i == 0 ? "" : "|") + v[i];
        break;
    }
    case kObjectArray:
    {
        // A string value, which Compact prints with its quotes; an untouched destination therefore
        // reads "preset" with the quotes included.
        Json::Value value("preset");
        bRead = PluginsManager::ReadObjectArrayField(container, "k", value, bOk, sErrors);
        sDestination = Compact(value);
        break;
    }
    }
    return bRead;
}
} // namespace

TEST(FieldReadersTest, StoreOrLeaveTheDestinationAndReportEachFault)
{
    for (const SReaderRow& row : kRows)
    {
        SCOPED_TRACE(row.pName);
        bool bOk = true;
        // Text from before the call must survive: the readers append to the errors instead of
        // replacing them.
        std::string sErrors = "earlier\n";
        std::string sDestination;
        EXPECT_EQ(row.bRead, Read(row, bOk, sErrors, sDestination));
        EXPECT_EQ(row.bRead, bOk);
        EXPECT_EQ(row.sDestination, sDestination);
        EXPECT_EQ("earlier\n" + row.sAppended, sErrors);
    }
}

TEST(FieldReadersTest, SuccessLeavesAClearedOkFlagCleared)
{
    // One ok flag can serve a whole series of reads. If a successful read set it to true again, it
    // would hide the failure of an earlier field.
    for (const SReaderRow& row : kRows)
    {
        // Failing rows would leave the flag false in any case and so prove nothing here.
        if (!row.bRead)
            continue;
        SCOPED_TRACE(row.pName);
        bool bOk = false;
        std::string sErrors;
        std::string sDestination;
        EXPECT_TRUE(Read(row, bOk, sErrors, sDestination));
        EXPECT_FALSE(bOk);
    }
}

TEST(ModifierMaskTest, NamesSetTheirFlagsOnceAndOtherNamesNothing)
{
    // Names match by exact case, so "alt" and "Cmd" add nothing. Flags are merged, not summed:
    // "ALT" twice stays 0x80000, where adding would give 0x100000. All four together are 0x120000
    // | 0x80000 | 0x40000 = 0x1E0000.
    const struct
    {
        std::vector<std::string> vNames;
        int iMask;
    } kCases[] = {
        {{}, 0},
        {{"SHIFT", "CMD"}, 0x120000},
        {{"CMD", "SHIFT"}, 0x120000},
        {{"ALT", "ALT"}, 0x80000},
        {{"CTRL"}, 0x40000},
        {{"alt", "Cmd"}, 0},
        {{"ALT", "CMD", "CTRL", "SHIFT"}, 0x1E0000},
    };
    for (const auto& c : kCases)
    {
        // Starts with all bits set, so a mask that was only added to, and not written afresh,
        // would stay -1 even for an empty list. The method answers true for unknown names too.
        int iMask = -1;
        EXPECT_TRUE(PluginsManager::CalculateKeyBindingModifiersMask(c.vNames, iMask));
        EXPECT_EQ(c.iMask, iMask) << ::testing::PrintToString(c.vNames);
    }
}
