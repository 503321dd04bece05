// The message envelope: header reading and checking, the synchronous rule,
// the parameter readers, the shared response layout, running a plug-in and
// the AskForPath exchange.
#include "MessageFixture.h"
#include "PluginsRecords.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace
{
// When bAnswered is false the answer must be empty and the remaining fields are not looked at, so
// such rows leave them blank.
struct SEnvelopeCase
{
    const char* pszName;
    std::string sRequest;
    bool bAnswered;
    std::string sCommand;
    int iCode;
    std::string sErrors; // compared only on failure
};

// The three lines for a header with nothing readable in it, in the order in which the fields are
// read.
const std::string kFields = "Can't read the \"api_version\" field.\nCan't read the \"command\" field.\n"
                            "Can't read the \"synchronous\" field.\n";

// The arguments are raw JSON, so a string value must bring its own quotes. That is what lets the
// rows pass a null, a fraction or a number where a string or boolean belongs.
std::string Header(const std::string& sApi, const std::string& sCommand, const std::string& sSynchronous)
{
    return "{\"api_version\": " + sApi + ", \"command\": " + sCommand + ", \"synchronous\": " + sSynchronous + "}";
}

// Versions up to 1 pass, including 0 and -7, but 1.0 is refused as not an int. Error lines add up
// while the last code wins: version 3 with an unknown command gives both lines and -4, not -3. A
// "synchronous" that is missing or no boolean counts as synchronous, so the sender still hears of
// the error; a readable false silences even a failure. Valid JSON that is no object gives the same
// lines as an empty object, and an empty request gets no answer.
const std::vector<SEnvelopeCase> kEnvelopeCases = {
    {"accepted", Header("1", "\"GetPluginInfo\"", "true"), true, "GetPluginInfo", 0, ""},
    {"version 0 passes", Header("0", "\"GetPluginInfo\"", "true"), true, "GetPluginInfo", 0, ""},
    {"version -7 passes", Header("-7", "\"GetPluginInfo\"", "true"), true, "GetPluginInfo", 0, ""},
    {"version 2", Header("2", "\"GetPluginInfo\"", "true"), true, "GetPluginInfo", -3, "Api version error.\n"},
    {"version 3 and unknown command", Header("3", "\"Foo\"", "true"), true, "Foo", -4,
     "Api version error.\nUnknow command \"Foo\".\n"},
    {"non-ASCII command", Header("1", "\"F\xC3\xBCr\"", "true"), true, "F\xC3\xBCr", -4,
     "Unknow command \"F\xC3\xBCr\".\n"},
    {"version 1.5", Header("1.5", "\"GetPluginInfo\"", "true"), true, "GetPluginInfo", -2,
     "Value of \"api_version\" is not an int.\n"},
    {"version 1.0", Header("1.0", "\"GetPluginInfo\"", "true"), true, "GetPluginInfo", -2,
     "Value of \"api_version\" is not an int.\n"},
    {"version as a string", Header("\"1\"", "\"GetPluginInfo\"", "true"), true, "GetPluginInfo", -2,
     "Value of \"api_version\" is not an int.\n"},
    {"version null", Header("null", "\"GetPluginInfo\"", "true"), true, "GetPluginInfo", -2,
     "Can't read the \"api_version\" field.\n"},
    {"synchronous 1", Header("1", "\"GetPluginInfo\"", "1"), true, "GetPluginInfo", -2,
     "Value of \"synchronous\" is not a boolean.\n"},
    {"synchronous 0 still answered", Header("1", "\"GetPluginInfo\"", "0"), true, "GetPluginInfo", -2,
     "Value of \"synchronous\" is not a boolean.\n"},
    {"command missing", "{\"api_version\": 1, \"synchronous\": true}", true, "", -2,
     "Can't read the \"command\" field.\n"},
    {"synchronous missing is answered", "{\"api_version\": 1, \"command\": \"GetPluginInfo\"}", true, "GetPluginInfo", -2,
     "Can't read the \"synchronous\" field.\n"},
    {"command missing, asynchronous", "{\"api_version\": 1, \"synchronous\": false}", false, "", 0, ""},
    {"asynchronous success", Header("1", "\"GetPluginInfo\"", "false"), false, "", 0, ""},
    {"not JSON", "{\"api_version\": 1,", true, "", -1, "Can't parse the message.\n"},
    {"too deep", std::string(100000, '[') + std::string(100000, ']'), true, "", -1, "Can't parse the message.\n"},
    {"empty object", "{}", true, "", -2, kFields},
    {"array", "[1, 2]", true, "", -2, kFields},
    {"string", "\"GetPluginInfo\"", true, "", -2, kFields},
    {"number", "7", true, "", -2, kFields},
    {"empty request", "", false, "", 0, ""},
};

// Gives each envelope test one installed plug-in to send from.
class EnvelopeTest : public MessageTest
{
protected:
    void SetUp() override
    {
        // The base class has to set up first, since installing a plug-in needs the running
        // manager.
        MessageTest::SetUp();
        m_iPluginID = InstallPlugin("first");
    }

    int m_iPluginID = -1;
};
} // namespace

TEST_F(EnvelopeTest, RequestsGetTheirCodeAndErrorsOrNothing)
{
    for (const SEnvelopeCase& c : kEnvelopeCases)
    {
        SCOPED_TRACE(c.pszName);
        const std::string sAnswer = Answer(c.sRequest, m_iPluginID);
        // The whole answer is printed on a mismatch. The assertion also ends the test before an
        // unexpected empty answer is parsed.
        ASSERT_EQ(c.bAnswered, !sAnswer.empty()) << sAnswer;
        if (!c.bAnswered)
            continue;
        const Json::Value response = ParseJsonText(sAnswer);
        EXPECT_EQ(c.sCommand, response["command"].asString());
        EXPECT_EQ(c.iCode, response["result_code"].asInt());
        EXPECT_EQ(c.iCode == 0, response["success"].asBool());
        if (c.iCode != 0)
        {
            EXPECT_EQ(c.sErrors, response["result"]["errors"].asString());
            // A failed result holds the errors and nothing else, so no half-filled data reaches
            // the plug-in.
            EXPECT_EQ(1u, response["result"].size());
        }
        else
            EXPECT_FALSE(response["result"].isMember("errors"));
    }
}

// A false "synchronous" holds back the answer, not the work: the empty answers below go with a
// written file and a shown alert.
TEST_F(EnvelopeTest, AsynchronousCommandsStillRun)
{
    const std::string sData = m_manager.Plugins().at(m_iPluginID).sFolder + "data.json";
    EXPECT_EQ("", Answer(Request("WritePluginData", "{\"data\": \"kept\"}", false), m_iPluginID));
    std::ifstream file(sData);
    // Stream-buffer iterators read the file byte for byte without skipping white space. A file
    // that was not written reads as an empty string, which fails the comparison.
    EXPECT_EQ("kept", std::string(std::istreambuf_iterator<char>(file), {}));

    EXPECT_EQ("", Answer(Request("ShowAlert", "{\"text\": \"Hello\"}", false), m_iPluginID));
    const SShowPluginAlert* pAlert = m_callback.Last<SShowPluginAlert>(EPLM_ShowPluginAlert);
    ASSERT_NE(nullptr, pAlert);
    // The headline is fixed, and the plug-in's own text arrives as the informative text. Only the
    // default button has a label.
    EXPECT_EQ("Plugin Alert.", pAlert->messageText);
    EXPECT_EQ("OK", pAlert->defaultButton);
    EXPECT_EQ("", pAlert->alternateButton);
    EXPECT_EQ("", pAlert->otherButton);
    EXPECT_EQ("Hello", pAlert->informativeText);
}

TEST_F(EnvelopeTest, NothingIsAnsweredBeforeTheManagerStarts)
{
    PluginsManager manager;
    // The marker shows that a refused call leaves the caller's string as it was and does not empty
    // it.
    std::string sAnswer = "untouched";
    EXPECT_FALSE(manager.GetMessageFromPlugin(0, Request("GetInstalledPlugins"), sAnswer));
    EXPECT_EQ("untouched", sAnswer);
    EXPECT_FALSE(manager.OpenPanelResponseForPathDialog(0, 1, "/x"));
    EXPECT_FALSE(manager.ExecutePlugin(0, "Title"));
}

TEST(ResponseLayoutTest, TheStyledWriterLayoutAndEscapesArePinned)
{
    std::string sResponse;
    PluginsManager::GenerateGetFilePathResponse(true, 0, 3, std::string("/a/\xC3\xA9\x01\0b\xFF", 9), "ignored",
                                                sResponse);
    EXPECT_EQ("{\n"
              "   \"command\" : \"GetFilePath\",\n"
              "   \"result\" : {\n"
              "      \"file_id\" : 3,\n"
              "      \"path\" : \"/a/\\u00e9\\u0001\\u0000b\\ufffd\"\n"
              "   },\n"
              "   \"result_code\" : 0,\n"
              "   \"success\" : true\n"
              "}\n",
              sResponse);
}

// The path, the language and the other values are passed in as well, but with success false they
// must not appear in the result.
TEST(ResponseLayoutTest, AFailureCarriesOnlyTheErrors)
{
    std::string sResponse;
    PluginsManager::GenerateGetFileInfoResponse(false, -161, 4, "/p", 2, "HTML", "html", "Can't get the file path.\n",
                                                sResponse);
    const Json::Value response = ParseJsonText(sResponse);
    EXPECT_EQ((std::vector<std::string>{"errors"}), response["result"].getMemberNames());
    EXPECT_FALSE(response["success"].asBool());
    EXPECT_EQ(-161, response["result_code"].asInt());
}

namespace
{
// There is no field for the code, because every row must give -5.
struct SParameterCase
{
    const char* pszName;
    std::string sRequest;
    std::string sErrors;
};

// The reader doesn't stop at the first problem, so both lines also follow an error about
// "parameters" itself.
const std::string kGotoLineLines = "Can't read the \"editor_id\" field.\nCan't read the \"line\" field.\n";

// The line number 2147483648 is one above the largest 32-bit int and is refused rather than
// wrapped to a negative line. An empty language or command also gives -5 but with no error text,
// so the code alone tells the plug-in of the failure.
const std::vector<SParameterCase> kParameterCases = {
    {"no parameters", MessageTest::Request("GotoLine"), "Can't read the \"parameters\" field.\n" + kGotoLineLines},
    {"parameters as a string", MessageTest::Request("GotoLine", "\"1\""),
     "Value of \"parameters\" is not a valid object.\n" + kGotoLineLines},
    {"parameters as an array", MessageTest::Request("GotoLine", "[1, 2]"),
     "Value of \"parameters\" is not a valid object.\n" + kGotoLineLines},
    {"selection_only 0", MessageTest::Request("GetEditorText", "{\"editor_id\": 0, \"selection_only\": 0}"),
     "Value of \"selection_only\" is not a boolean.\n"},
    {"line too large", MessageTest::Request("GotoLine", "{\"editor_id\": 0, \"line\": 2147483648}"),
     "Value of \"line\" is not an int.\n"},
    {"empty language", MessageTest::Request("GetTags", "{\"language\": \"\"}"), ""},
    {"empty command", MessageTest::Request("ShellExecute", "{\"command\": \"\"}"), ""},
    {"data not a string", MessageTest::Request("WritePluginData", "{\"data\": {}}"), "Value of \"data\" is not a string.\n"},
};
} // namespace

TEST_F(MessageTest, UnreadableParametersGiveMinusFiveWithTheReadersLines)
{
    for (const SParameterCase& c : kParameterCases)
    {
        SCOPED_TRACE(c.pszName);
        const Json::Value response = Ask(c.sRequest);
        EXPECT_EQ(-5, response["result_code"].asInt());
        EXPECT_EQ(c.sErrors, response["result"]["errors"].asString());
    }
    // No request got past its parameters, so nothing was recorded as done on the application's
    // side.
    EXPECT_TRUE(m_pNeighbours->m_vLines.empty());
}

// Outputs are kept field by field, not as a whole: a field that can't be read leaves its variable
// alone, while a readable one beside it is still stored.
TEST(ParameterReaderTest, ReadersKeepTheirOutputsOnFailure)
{
    int iEditorID = 9;
    bool bSelection = true;
    std::string sErrors;
    // An empty request fails without any text, whereas the broken JSON below gives a line.
    EXPECT_FALSE(PluginsManager::ParseGetEditorTextParameters("", iEditorID, bSelection, sErrors));
    EXPECT_EQ("", sErrors);
    EXPECT_FALSE(PluginsManager::ParseGetEditorTextParameters("{", iEditorID, bSelection, sErrors));
    EXPECT_EQ("Can't parse the parameters.\n", sErrors);
    sErrors.clear();
    EXPECT_FALSE(PluginsManager::ParseGetEditorTextParameters("{\"parameters\": {\"editor_id\": 1.5, \"selection_only\": false}}",
                                                              iEditorID, bSelection, sErrors));
    // 1.5 is not an int, so the 9 stays, but the valid false has replaced the initial true even
    // though the call failed.
    EXPECT_EQ(9, iEditorID);
    EXPECT_FALSE(bSelection);
    // This command has no parameters, so its reader accepts text that isn't even JSON.
    EXPECT_TRUE(PluginsManager::ParseGetSnippetsParameters("not read", sErrors));
}

TEST_F(MessageTest, ExecutePluginOpensTheWindowThenLoadsThePage)
{
    const int iID = InstallPlugin("runner");
    // Drops whatever the installation sent, so that the lists of calls below hold only what
    // ExecutePlugin causes.
    m_callback.Reset();
    // The id after the only installed one is unknown, and the refusal must come before any window
    // is asked for.
    EXPECT_FALSE(m_manager.ExecutePlugin(iID + 1, "Title"));
    EXPECT_TRUE(m_callback.m_vCalls.empty());

    EXPECT_TRUE(m_manager.ExecutePlugin(iID, "Sub item"));
    // The order matters: the page can only be loaded into a window that already exists.
    EXPECT_EQ((std::vector<int>{EPLM_CreatePluginWindow, EPLM_ExecutePlugin}), m_callback.Codes());
    const SCreatePluginWindow* pWindow = m_callback.Last<SCreatePluginWindow>(EPLM_CreatePluginWindow);
    ASSERT_NE(nullptr, pWindow);
    EXPECT_EQ(iID, pWindow->iPluginID);
    EXPECT_EQ(m_sUser + "runner/index.html", pWindow->sPagePath);
    EXPECT_TRUE(pWindow->bVisible);
    EXPECT_FALSE(pWindow->bModal);
    EXPECT_EQ(10, pWindow->iPositionX);
    EXPECT_EQ(20, pWindow->iPositionY);
    EXPECT_EQ(300, pWindow->iWidth);
    EXPECT_EQ(200, pWindow->iHeight);
    const SExecutePlugin* pExecute = m_callback.Last<SExecutePlugin>(EPLM_ExecutePlugin);
    ASSERT_NE(nullptr, pExecute);
    EXPECT_EQ(iID, pExecute->iPluginID);
    EXPECT_EQ("Sub item", pExecute->sTitle);
}

// AskForPath has to wait for the user, so it can't be answered at once. The refusal goes out twice
// with identical text, as the direct answer and as a pushed message, and no panel is opened.
TEST_F(MessageTest, AskForPathIsRefusedSynchronouslyAndPushedBoth)
{
    const int iID = InstallPlugin("asker");
    const std::string sAnswer = Answer(Request("AskForPath", "{\"request_id\": 4}"), iID);
    const Json::Value response = ParseJsonText(sAnswer);
    EXPECT_EQ(-170, response["result_code"].asInt());
    EXPECT_EQ("\"AskForPath\" must be a non synchronous message.", response["result"]["errors"].asString());
    EXPECT_EQ(sAnswer, LastPushed());
    EXPECT_EQ(nullptr, m_callback.Last<SAskForPathRequest>(EPLM_AskForPathRequest));
}

// An asynchronous request has no direct answer, so the push is the only way for the plug-in to
// learn that its request was wrong.
TEST_F(MessageTest, AskForPathWithoutRequestIdPushesMinusFive)
{
    const int iID = InstallPlugin("asker");
    EXPECT_EQ("", Answer(Request("AskForPath", "{}", false), iID));
    const Json::Value pushed = ParseJsonText(LastPushed());
    EXPECT_EQ(-5, pushed["result_code"].asInt());
    EXPECT_EQ("Can't read the \"request_id\" field.\n", pushed["result"]["errors"].asString());
}

TEST_F(MessageTest, AskForPathOpensThePanelAndTheChosenPathIsPushedOnce)
{
    const int iID = InstallPlugin("asker");
    m_callback.Reset();
    EXPECT_EQ("", Answer(Request("AskForPath", "{\"request_id\": 42}", false), iID));
    // At this point only the panel has been asked for; nothing is pushed until a path is chosen.
    EXPECT_EQ((std::vector<int>{EPLM_AskForPathRequest}), m_callback.Codes());
    const SAskForPathRequest* pRequest = m_callback.Last<SAskForPathRequest>(EPLM_AskForPathRequest);
    ASSERT_NE(nullptr, pRequest);
    EXPECT_EQ(iID, pRequest->iPluginID);
    EXPECT_EQ(42, pRequest->iRequestID);

    // The path mixes a three-byte UTF-8 character with quotes, so it comes back equal only if the
    // message escapes both properly.
    const std::string sPath = "/tmp/\xE2\x82\xAC \"quoted\".txt";
    EXPECT_TRUE(m_manager.OpenPanelResponseForPathDialog(iID, 42, sPath));
    // Exactly one message follows the panel request, so the chosen path is not delivered twice.
    EXPECT_EQ((std::vector<int>{EPLM_AskForPathRequest, EPLM_SendMessageToPlugin}), m_callback.Codes());
    const SPluginMessage* pMessage = m_callback.Last<SPluginMessage>(EPLM_SendMessageToPlugin);
    EXPECT_EQ(iID, pMessage->iPluginID);
    const Json::Value pushed = ParseJsonText(pMessage->sMessage);
    EXPECT_EQ("AskForPath", pushed["command"].asString());
    EXPECT_TRUE(pushed["success"].asBool());
    EXPECT_EQ(0, pushed["result_code"].asInt());
    // The id given by the plug-in comes back unchanged, which lets it match the path to its
    // request.
    EXPECT_EQ(42, pushed["result"]["request_id"].asInt());
    EXPECT_EQ(sPath, pushed["result"]["path"].asString());
}

// SendMessageToPlugin reports the unknown plug-in with false, while the panel's response still
// returns true. In both cases the application's callback is never called.
TEST_F(MessageTest, PushesToAPluginThatIsNotInstalledAreDropped)
{
    EXPECT_FALSE(m_manager.SendMessageToPlugin(3, "{}"));
    EXPECT_TRUE(m_manager.OpenPanelResponseForPathDialog(3, 1, "/x"));
    EXPECT_TRUE(m_callback.m_vCalls.empty());
    EXPECT_FALSE(m_manager.IsInUsePluginID(3));
}
