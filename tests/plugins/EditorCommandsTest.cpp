// The editor and file commands over fake neighbours: each command's success
// members, each failure code, the active editor and file, and the ids that
// name nothing.
#include "EditorBinder.h"
#include "MessageFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using SetUp = std::function<void(RecordingPluginsNeighbours&)>;

// One request with the fake's state before it and everything expected after it. The rows are
// independent of each other, so they can be added or reordered freely.
struct SEditorCase
{
    const char* pszName;
    // Runs on a fresh fake before the manager receives it.
    SetUp fnSetUp;
    std::string sRequest;
    // Zero means success, and the test derives the expected "success" flag from it. The failure
    // codes differ by command and by step: GetEditorText gives -10 without an active editor, -11
    // without the content and -12 without the selection, while PutEditorText uses -20, -21 and -22
    // for its own steps.
    int iCode;
    std::string sResult; // the expected "result" as JSON text
    std::vector<std::string> vLines;
};

std::string R(const std::string& sCommand, const std::string& sParameters)
{
    return MessageTest::Request(sCommand, sParameters);
}

// The fake's defaults: no editor is active, which is still a successful answer. A request for
// editor -1 then comes back with id -1 and empty text, and a put or a line jump records no call.
const SetUp kNothing = [](RecordingPluginsNeighbours&) {};
const SetUp kActive1 = [](RecordingPluginsNeighbours& n) { n.m_iActiveEditor = 1; };
// An empty optional means that the question itself failed. That differs from having no active
// editor: here the command answers an error code instead of id -1.
const SetUp kActiveRefused = [](RecordingPluginsNeighbours& n) { n.m_iActiveEditor.reset(); };
const SetUp kEditorRefuses = [](RecordingPluginsNeighbours& n) { n.m_bEditorRefuses = true; };
// File 7 has both path and language, file 8 lacks only the path and file 9 has the language id -1.
// Each failure of GetFileInfo can so be reached alone: file 8 gives -161 and file 9 gives -162.
const SetUp kFiles = [](RecordingPluginsNeighbours& n)
{
    n.m_mFileNames = {{7, "/site/index.html"}, {8, ""}, {9, "/site/odd.xyz"}};
    n.m_mLanguages = {{7, {3, "HTML", "html"}}, {8, {3, "HTML", "html"}}, {9, {-1, "", ""}}};
};
const SetUp kActiveFile7 = [](RecordingPluginsNeighbours& n)
{
    // The active file needs its path and language too, so the file tables are filled before 7 is
    // made active.
    kFiles(n);
    n.m_iActiveFile = 7;
};
const SetUp kActiveFileRefused = [](RecordingPluginsNeighbours& n) { n.m_iActiveFile.reset(); };

// The doubled backslash leaves \n as an escape in the JSON text; a real line break inside a JSON
// string would not be valid JSON. After parsing, the message ends in a newline.
const std::string kNoEditor = "{\"errors\": \"Can't get the active editor.\\n\"}";
const std::string kNoFile = "{\"errors\": \"Can't get the active file.\\n\"}";
const std::string kNoPath = "{\"errors\": \"Can't get the file path.\\n\"}";
const std::string kNoLanguage = "{\"errors\": \"Can't get the language info.\\n\"}";

// An id of -1 asks for the active editor or file, and the answer carries the id it resolved to:
// with editor 1 active, -1 comes back as 1. GotoLine takes lines from 1 and hands them on from 0,
// so 1 becomes 0 and 2147483647 becomes 2147483646. The lowest int is handed on unchanged, since
// taking one away would overflow.
const std::vector<SEditorCase> kEditorCases = {
    // GetEditorText
    {"whole text", kNothing, R("GetEditorText", "{\"editor_id\": 0, \"selection_only\": false}"), 0,
     "{\"editor_id\": 0, \"text\": \"main text\"}", {}},
    {"selection", kNothing, R("GetEditorText", "{\"editor_id\": 0, \"selection_only\": true}"), 0,
     "{\"editor_id\": 0, \"text\": \"main sel\"}", {}},
    {"active editor", kActive1, R("GetEditorText", "{\"editor_id\": -1, \"selection_only\": false}"), 0,
     "{\"editor_id\": 1, \"text\": \"second text\"}", {}},
    {"no active editor", kNothing, R("GetEditorText", "{\"editor_id\": -1, \"selection_only\": false}"), 0,
     "{\"editor_id\": -1, \"text\": \"\"}", {}},
    {"active editor refused", kActiveRefused, R("GetEditorText", "{\"editor_id\": -1, \"selection_only\": false}"), -10,
     kNoEditor, {}},
    {"editor 2 text", kNothing, R("GetEditorText", "{\"editor_id\": 2, \"selection_only\": false}"), -11,
     "{\"errors\": \"Can't get the file content.\\n\"}", {}},
    {"editor 2 selection", kNothing, R("GetEditorText", "{\"editor_id\": 2, \"selection_only\": true}"), -12,
     "{\"errors\": \"Can't get the selected text.\\n\"}", {}},
    {"lowest editor id", kNothing, R("GetEditorText", "{\"editor_id\": -2147483648, \"selection_only\": false}"), -11,
     "{\"errors\": \"Can't get the file content.\\n\"}", {}},
    {"highest editor id", kNothing, R("GetEditorText", "{\"editor_id\": 2147483647, \"selection_only\": true}"), -12,
     "{\"errors\": \"Can't get the selected text.\\n\"}", {}},
    // PutEditorText
    {"put whole text", kNothing, R("PutEditorText", "{\"editor_id\": 0, \"selection_only\": false, \"text\": \"new\"}"), 0,
     "{\"editor_id\": 0}", {"ModifyCurStrContent 0 new"}},
    {"put selection", kActive1, R("PutEditorText", "{\"editor_id\": -1, \"selection_only\": true, \"text\": \"new\"}"), 0,
     "{\"editor_id\": 1}", {"ReplaceSelectedText 1 new"}},
    {"put without active editor", kNothing,
     R("PutEditorText", "{\"editor_id\": -1, \"selection_only\": false, \"text\": \"new\"}"), 0, "{\"editor_id\": -1}", {}},
    {"put, active refused", kActiveRefused,
     R("PutEditorText", "{\"editor_id\": -1, \"selection_only\": false, \"text\": \"new\"}"), -20, kNoEditor, {}},
    {"put into editor 2", kNothing, R("PutEditorText", "{\"editor_id\": 2, \"selection_only\": false, \"text\": \"x\"}"),
     -21, "{\"errors\": \"Can't put the content in the editor.\\n\"}", {}},
    {"replace in editor 2", kNothing, R("PutEditorText", "{\"editor_id\": 2, \"selection_only\": true, \"text\": \"x\"}"),
     -22, "{\"errors\": \"Can't replace the selected text.\\n\"}", {}},
    // InsertText
    {"insert non-ASCII", kNothing, R("InsertText", "{\"editor_id\": 0, \"text\": \"\\u00e9\\u20ac\"}"), 0,
     "{\"editor_id\": 0}", {"InsertTextAndSetPos 0 \xC3\xA9\xE2\x82\xAC 5"}},
    {"insert, active refused", kActiveRefused, R("InsertText", "{\"editor_id\": -1, \"text\": \"x\"}"), -60, kNoEditor, {}},
    {"insert refused", kEditorRefuses, R("InsertText", "{\"editor_id\": 0, \"text\": \"x\"}"), -61,
     "{\"errors\": \"Can't insert the text.\\n\"}", {}},
    // ShowTooltip
    {"tooltip", kActive1, R("ShowTooltip", "{\"editor_id\": -1, \"text\": \"tip\"}"), 0, "{\"editor_id\": 1}",
     {"ShowTooltip 1 tip"}},
    {"tooltip, active refused", kActiveRefused, R("ShowTooltip", "{\"editor_id\": -1, \"text\": \"tip\"}"), -140, kNoEditor,
     {}},
    {"tooltip in editor 2", kNothing, R("ShowTooltip", "{\"editor_id\": 2, \"text\": \"tip\"}"), -141,
     "{\"errors\": \"Can't show the tooltip.\\n\"}", {}},
    // GotoLine
    {"line 1", kNothing, R("GotoLine", "{\"editor_id\": 0, \"line\": 1}"), 0, "{\"editor_id\": 0}", {"GoToLine 0 0"}},
    {"line 0", kNothing, R("GotoLine", "{\"editor_id\": 0, \"line\": 0}"), 0, "{\"editor_id\": 0}", {"GoToLine 0 -1"}},
    {"lowest line", kNothing, R("GotoLine", "{\"editor_id\": 1, \"line\": -2147483648}"), 0, "{\"editor_id\": 1}",
     {"GoToLine 1 -2147483648"}},
    {"highest line", kNothing, R("GotoLine", "{\"editor_id\": 1, \"line\": 2147483647}"), 0, "{\"editor_id\": 1}",
     {"GoToLine 1 2147483646"}},
    {"no active editor for the line", kNothing, R("GotoLine", "{\"editor_id\": -1, \"line\": 3}"), 0,
     "{\"editor_id\": -1}", {}},
    {"line, active refused", kActiveRefused, R("GotoLine", "{\"editor_id\": -1, \"line\": 3}"), -150, kNoEditor, {}},
    {"line refused", kEditorRefuses, R("GotoLine", "{\"editor_id\": 0, \"line\": 3}"), -151,
     "{\"errors\": \"Can't go to line.\\n\"}", {}},
    // GetFilePath
    {"path", kFiles, R("GetFilePath", "{\"file_id\": 7}"), 0, "{\"file_id\": 7, \"path\": \"/site/index.html\"}", {}},
    {"active file path", kActiveFile7, R("GetFilePath", "{\"file_id\": -1}"), 0,
     "{\"file_id\": 7, \"path\": \"/site/index.html\"}", {}},
    {"no active file path", kFiles, R("GetFilePath", "{\"file_id\": -1}"), 0, "{\"file_id\": -1, \"path\": \"\"}", {}},
    {"path, active refused", kActiveFileRefused, R("GetFilePath", "{\"file_id\": -1}"), -70, kNoFile, {}},
    {"unknown file path", kFiles, R("GetFilePath", "{\"file_id\": 0}"), -71, kNoPath, {}},
    {"empty path", kFiles, R("GetFilePath", "{\"file_id\": 8}"), -71, kNoPath, {}},
    // GetFileLang
    {"language", kFiles, R("GetFileLang", "{\"file_id\": 7}"), 0,
     "{\"file_id\": 7, \"lang_id\": 3, \"lang_name\": \"HTML\", \"lang_short_name\": \"html\"}", {}},
    {"no active file language", kFiles, R("GetFileLang", "{\"file_id\": -1}"), 0,
     "{\"file_id\": -1, \"lang_id\": -1, \"lang_name\": \"\", \"lang_short_name\": \"\"}", {}},
    {"language, active refused", kActiveFileRefused, R("GetFileLang", "{\"file_id\": -1}"), -50, kNoFile, {}},
    {"language id -1", kFiles, R("GetFileLang", "{\"file_id\": 9}"), -51, kNoLanguage, {}},
    {"unknown file language", kFiles, R("GetFileLang", "{\"file_id\": 2147483647}"), -51, kNoLanguage, {}},
    // GetFileInfo
    {"file info", kActiveFile7, R("GetFileInfo", "{\"file_id\": -1}"), 0,
     "{\"file_id\": 7, \"path\": \"/site/index.html\", \"lang_id\": 3, \"lang_name\": \"HTML\", "
     "\"lang_short_name\": \"html\"}",
     {}},
    {"no active file info", kFiles, R("GetFileInfo", "{\"file_id\": -1}"), 0,
     "{\"file_id\": -1, \"path\": \"\", \"lang_id\": -1, \"lang_name\": \"\", \"lang_short_name\": \"\"}", {}},
    {"info, active refused", kActiveFileRefused, R("GetFileInfo", "{\"file_id\": -1}"), -160, kNoFile, {}},
    {"info, empty path", kFiles, R("GetFileInfo", "{\"file_id\": 8}"), -161, kNoPath, {}},
    {"info, language id -1", kFiles, R("GetFileInfo", "{\"file_id\": 9}"), -162, kNoLanguage, {}},
    {"info, unknown file", kFiles, R("GetFileInfo", "{\"file_id\": -2}"), -161, kNoPath, {}},
    // GetTags
    {"tags in byte order", [](RecordingPluginsNeighbours& n) { n.m_mTags["HTML"] = {"\xC3\xA9m", "a", "B"}; },
     R("GetTags", "{\"language\": \"HTML\"}"), 0, "{\"tags\": [\"B\", \"a\", \"\\u00e9m\"]}", {}},
    {"no tags", kNothing, R("GetTags", "{\"language\": \"Cobol\"}"), -80, "{\"errors\": \"Can't get the tags.\\n\"}", {}},
};
} // namespace

TEST_F(MessageTest, EditorAndFileCommandsAnswerFromTheirNeighbours)
{
    for (const SEditorCase& c : kEditorCases)
    {
        SCOPED_TRACE(c.pszName);
        // A new fake for each row, so that neither refusals nor recorded lines carry over from the
        // row before.
        auto pNeighbours = std::make_unique<RecordingPluginsNeighbours>();
        // Taken before the move, which empties pNeighbours but leaves the object where it is. The
        // manager owns the fake from then on, so the reference is used only within this round. The
        // fixture's own m_pNeighbours plays no part here, as the manager has been given another
        // fake.
        RecordingPluginsNeighbours& neighbours = *pNeighbours;
        c.fnSetUp(neighbours);
        m_manager.SetNeighbours(std::move(pNeighbours));
        const Json::Value response = Ask(c.sRequest);
        EXPECT_EQ(c.iCode, response["result_code"].asInt());
        // Ties the flag to the code: a row with code 0 must report success and any other row must
        // not.
        EXPECT_EQ(c.iCode == 0, response["success"].asBool());
        EXPECT_EQ(ParseJsonText(c.sResult), response["result"]) << response.toStyledString();
        // Checked for failing rows as well, so a command that answers an error after already
        // changing an editor is caught.
        EXPECT_EQ(c.vLines, neighbours.m_vLines);
    }
}

TEST_F(MessageTest, PutEditorTextNeitherFocusesNorActivates)
{
    Ask(R("PutEditorText", "{\"editor_id\": 1, \"selection_only\": false, \"text\": \"a\\u0000b\"}"));
    // The length is given because a plain literal would end at the NUL and compare as "a".
    EXPECT_EQ(std::string("a\0b", 3), m_pNeighbours->m_mTexts[1]);
    // 25 is the 22 characters of "ModifyCurStrContent 1 " plus the 3 of the text. Comparing the
    // whole vector also shows that the put is the only call recorded.
    EXPECT_EQ(std::vector<std::string>{std::string("ModifyCurStrContent 1 a\0b", 25)}, m_pNeighbours->m_vLines);
}

TEST(EditorCommandsBinderTest, TheRealEditorBinderUnstartedRefuses)
{
    // The editor binder exists but is not initialised: the active editor
    // cannot be had, and editor 0 refuses its text.
    EditorBinder::CreateInstance();
    // This manager gets no fake neighbours, so its commands end at the real binder. The binder is
    // created before the manager starts and released only after Done, so it exists for as long as
    // the manager may call it.
    PluginsManager manager;
    ASSERT_TRUE(manager.Init());
    std::string sAnswer;
    manager.GetMessageFromPlugin(0, MessageTest::Request("GetEditorText", "{\"editor_id\": -1, \"selection_only\": false}"),
                                 sAnswer);
    // The same codes as the table gives for a refusing fake: -10 when the active editor can't be
    // had and, below, -11 when editor 0 gives no text.
    EXPECT_EQ(-10, ParseJsonText(sAnswer)["result_code"].asInt());
    manager.GetMessageFromPlugin(0, MessageTest::Request("GetEditorText", "{\"editor_id\": 0, \"selection_only\": false}"),
                                 sAnswer);
    EXPECT_EQ(-11, ParseJsonText(sAnswer)["result_code"].asInt());
    manager.Done();
    EditorBinder::ReleaseInstance();
}
