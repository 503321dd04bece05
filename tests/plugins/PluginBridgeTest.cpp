// Plug-in windows on the real core with a real web view: the controller's
// codes, the page bridge and its confinement, the page's script dialogs,
// links, pushes and the AskForPath panel.
#include "ChooserDriver.h"
#include "CoreFixture.h"
#include "ExpectAlert.h"
#include "GuiTest.h"
#include "Plugin.h"
#include "PluginBridge.h"
#include "PluginDelegate.h"
#include "PluginFolderBuilder.h"
#include "PluginsBinder.h"
#include "PluginsController.h"
#include "EPLM_RefreshCode.h"
#include "PluginsRecords.h"
#include "MenuController.h"
#include "OpenPanel.h"

#include <glib.h>
#include <wx/frame.h>
#include <wx/stdpaths.h>
#include <wx/msgdlg.h>
#include <wx/webview.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{

// The page keeps its evidence in globals that the tests read through Eval: received lists the
// pushes in order, frameSaw holds the frame's report and ask() hands a request to the bridge. The
// link ids are used by the links test. The word "first" must not occur before the version
// paragraph, because the controller test replaces its first occurrence to make a changed page.
const char* const kPage = R"(<!DOCTYPE html><html><head><meta charset="utf-8"><script>
var received = [];
function messageFromCore(s) { received.push(s); }
var frameSaw = null;
window.addEventListener("message", function (e) { frameSaw = e.data; });
function ask(s) { return nativeApp.messageFromPlugin_(s); }
</script></head><body>
<p id="version">first</p>
<a id="web" href="https://example.com/page">web</a>
<a id="outside" href="file:///etc/hostname">outside</a>
<a id="ssh" href="ssh://example.com/">ssh</a>
<a id="help" href="help.html">help</a>
<iframe src="frame.html"></iframe>
</body></html>
)";

// Reports from inside a subframe whether the bridge object exists there. The answer is the text
// "undefined" when it does not, which differs from the null that frameSaw holds before any message
// arrives.
const char* const kFrame = R"(<!DOCTYPE html><html><body><script>
parent.postMessage(typeof nativeApp, "*");
</script></body></html>
)";

// Builds the JSON by plain joining: sCommand is not escaped, and sParameters has to be valid JSON
// already.
std::string Request(const std::string& sCommand, bool bSynchronous, const std::string& sParameters = "{}")
{
    return std::string("{\"api_version\": 1, \"command\": \"") + sCommand + "\", \"synchronous\": " +
           (bSynchronous ? "true" : "false") + ", \"parameters\": " + sParameters + "}";
}

std::string Uri(const std::string& sPath)
{
    gchar* pszUri = g_filename_to_uri(sPath.c_str(), nullptr, nullptr);
    std::string sUri = pszUri;
    g_free(pszUri);
    return sUri;
}

// The Plug-ins menu's record as it arrives.
class RecordingMenu : public MenuController
{
public:
    // Keeps the address, not a copy, so a test can check that the very same record was passed on.
    // The pointers are good for comparing only; the sender owns the records.
    void setPluginsMenuItems(const SSetPluginsMenuItems& items) override { m_vRecords.push_back(&items); }
    std::vector<const SSetPluginsMenuItems*> m_vRecords;
};

class PluginBridgeTest : public CoreTest
{
protected:
    // Stands in for the application between core and controller. The hook must be set before
    // Start(), because the menu record that fills m_ids arrives through it.
    void SetUp() override
    {
        m_sUser = m_env.Home() + ".local/share/Quenbrook Software/Loomwright/Plugins/";
        m_recorder.m_fnOnRefresh = [this](RecordingAppController::EManager eManager, int iCode, void* pRecord)
        {
            if (eManager != RecordingAppController::Plugins)
                return;
            // The cast holds only for this code, since the type behind pRecord depends on iCode.
            // The ids are noted before the record goes on to the controller.
            if (iCode == EPLM_SetPluginsMenuItems)
                for (const SMainMenuItemsInfo& info : static_cast<SSetPluginsMenuItems*>(pRecord)->vPlugins)
                    m_ids[info.menuItem.sName] = info.iPluginID;
            m_controller.refreshWithIUserParam(iCode, pRecord);
        };
    }

    // The link opener is static and may hold references to a finished test's locals, so it is
    // cleared here. The condition that stays false makes the pump run its full time, letting
    // windows closed just above finish their delayed destruction before the base class tears down.
    void TearDown() override
    {
        m_controller.closeAll();
        PluginBridge::setLinkOpener({});
        PumpUntil([] { return false; }, 50);
        CoreTest::TearDown();
    }

    // A plug-in folder (name with a space and "%") with the fixture page.
    std::string AddPlugin(const std::string& sMenuName, const std::string& sPage = kPage,
                          const std::vector<std::pair<std::string, std::string>>& vChanges = {})
    {
        // The values are raw JSON, so a text carries its own quotes ("\"2.5\"") while a boolean
        // does not ("true").
        auto vManifest = vChanges;
        vManifest.push_back({"menu_name", "\"" + sMenuName + "\""});
        const std::string sFolder = WritePluginFolder(m_sUser, sMenuName + " 50%", ManifestText(vManifest), false);
        WriteBytes(sFolder + "index.html", sPage);
        WriteBytes(sFolder + "frame.html", kFrame);
        return sFolder;
    }

    // Plug-ins the test needs are added before this call. The assertion ends only this helper, not
    // the test that called it.
    void Start() { ASSERT_TRUE(StartCore(m_recorder)); }

    // Runs the plug-in from its menu and waits until its page is up.
    Plugin* Run(const std::string& sMenuName, const std::string& sTitle)
    {
        // Throws when the core's menu record had no plug-in of this name.
        const int iID = m_ids.at(sMenuName);
        // A plug-in already running still shows its old page, which WaitForPage would take for the
        // new one if it were not marked first.
        if (Plugin* pRunning = m_controller.plugin(iID))
            MarkPage(pRunning);
        EXPECT_TRUE(PluginsBinder::GetThis()->ExecutePlugin(iID, sTitle));
        Plugin* pPlugin = m_controller.plugin(iID);
        // The expectation above does not stop the helper, so callers have to check the result for
        // null.
        if (pPlugin == nullptr)
            return nullptr;
        WaitForPage(pPlugin);
        return pPlugin;
    }

    // The page now shown carries a mark that the next one lacks.
    static void MarkPage(Plugin* pPlugin) { Eval(pPlugin, "window.oldPage = true; 'marked'"); }

    // Waits for a page without the mark, loaded whole.
    static void WaitForPage(Plugin* pPlugin)
    {
        wxWebView* pView = pPlugin->webView();
        // Each condition rules out a different false finish: the mark excludes the page from
        // before, the protocol excludes a blank starting page, which has no mark either, and
        // readyState excludes a page still being parsed.
        EXPECT_TRUE(PumpUntil([&] { return !pView->IsBusy() && Eval(pPlugin, "String(typeof oldPage)") == "undefined" &&
                                           Eval(pPlugin, "location.protocol") == "file:" &&
                                           Eval(pPlugin, "document.readyState") == "complete"; },
                              30000));
    }

    // A script that fails gives "<failed>", a text no test expects, so a comparison fails visibly
    // and a PumpUntil condition simply tries again.
    static wxString Eval(Plugin* pPlugin, const wxString& script)
    {
        wxString output;
        if (!pPlugin->webView()->RunScript(script, &output))
            return "<failed>";
        return output;
    }

    PluginsController m_controller;
    // Plug-in ids by menu name, as the core last sent them. Tests look ids up here because the
    // core assigns them.
    std::map<std::string, int> m_ids;
    std::string m_sUser;
};

TEST_F(PluginBridgeTest, RequestsAreAnsweredAtOnceByTheCoreOnlyOnThePluginsOwnTopPage)
{
    AddPlugin("Bridge");
    Start();
    // The title holds what would break a script it was pasted into: quotes, a line break, a
    // closing script tag and U+2028, the line separator.
    Plugin* pPlugin = Run("Bridge", "First \"title\"\n</script>\xE2\x80\xA8");
    ASSERT_NE(pPlugin, nullptr);

    // Two layers of quoting: Request() makes the JSON, and ScriptLiteral turns that whole text
    // into a JavaScript string that ask() can take.
    const wxString sync = Eval(pPlugin, "ask(" + wxString::FromUTF8(PluginBridge::ScriptLiteral(Request("GetPluginInfo", true))) + ")");
    EXPECT_NE(sync.Find("\"result_code\""), wxNOT_FOUND) << sync;
    EXPECT_NE(sync.Find("GetPluginInfo"), wxNOT_FOUND) << sync;
    // No synchronous answer asked for: none given.
    EXPECT_EQ("", Eval(pPlugin, "ask(" + wxString::FromUTF8(PluginBridge::ScriptLiteral(Request("GetPluginInfo", false))) + ")"));
    // A missing argument and one that is not a string both give an empty answer, not an exception,
    // which Eval would show as "<failed>".
    EXPECT_EQ("", Eval(pPlugin, "nativeApp.messageFromPlugin_()"));
    EXPECT_EQ("", Eval(pPlugin, "nativeApp.messageFromPlugin_(12)"));
    // Pins the object's visible surface: one enumerable property and nothing else, so a helper
    // added there by accident fails the test.
    EXPECT_EQ("messageFromPlugin_", Eval(pPlugin, "Object.keys(nativeApp).join(',')"));
    EXPECT_EQ("First \"title\"\n</script>\xE2\x80\xA8", Eval(pPlugin, "pluginTitle").utf8_string());
    // The frame's message arrives on its own time, so this waits. Until then the text is "null",
    // which cannot be mistaken for the expected "undefined".
    EXPECT_TRUE(PumpUntil([&] { return Eval(pPlugin, "String(frameSaw)") == "undefined"; }, 30000))
        << Eval(pPlugin, "String(frameSaw)");

    // A megabyte of text that is not ASCII goes to the core and back whole.
    const wxString written =
        Eval(pPlugin, "window.big = 'abc\\u00e9\\ud83d\\ude00\\u2028\\\"\\n'.repeat(100000); "
                      "ask(JSON.stringify({api_version: 1, command: 'WritePluginData', synchronous: true,"
                      " parameters: {data: big}}))");
    EXPECT_NE(written.Find("\"success\" : true"), wxNOT_FOUND) << written.Left(300);
    // Compared inside the page with ===, so the conversion of script results to wxString plays no
    // part. The repeated piece is 14 bytes in UTF-8, which makes 1.4 million bytes each way.
    EXPECT_EQ("true", Eval(pPlugin, "String(JSON.parse(ask(JSON.stringify({api_version: 1, command: 'ReadPluginData',"
                                    " synchronous: true, parameters: {}}))).result.data === big)"));

    // Running a plug-in that is already up keeps the same object but loads its page again, which
    // is how the new title gets in.
    Plugin* pSecond = Run("Bridge", "Second");
    EXPECT_EQ(pPlugin, pSecond);
    EXPECT_EQ("Second", Eval(pPlugin, "pluginTitle"));
}

// The code points of a text, in hexadecimal, as the page lists them.
std::string CodePoints(const std::u32string& sText)
{
    // For example, "a" followed by U+00E9 gives "61 e9".
    std::string sPoints;
    char buffer[16];
    for (char32_t c : sText)
    {
        // A blank, at most eight hexadecimal digits and the terminator need 10 of the 16 bytes.
        std::snprintf(buffer, sizeof buffer, "%s%x", sPoints.empty() ? "" : " ", static_cast<unsigned>(c));
        sPoints += buffer;
    }
    return sPoints;
}

// What a command prints reaches the page as UTF-8 text: every character kept,
// each byte that belongs to none a U+FFFD of its own.
TEST_F(PluginBridgeTest, ACommandsOutputReachesThePageWithEveryCharacterAndAReplacementPerStrayByte)
{
    AddPlugin("Output");
    Start();
    Plugin* pPlugin = Run("Output", "Output");
    ASSERT_NE(pPlugin, nullptr);
    // The octal escapes are left for the shell's printf to turn into bytes: \303\251 is C3 A9, the
    // character U+00E9. The bad sequences cover lone bytes, an overlong form (two replacements),
    // an encoded surrogate (three), a value above U+10FFFF (four) and characters cut off at the
    // end. The last case gives its length of 4 explicitly, since the constructor would otherwise
    // stop at the first NUL.
    const struct
    {
        const char* pszPrinted; // printf's format
        std::u32string sReceived;
    } kCases[] = {
        {"a\\303\\251\\342\\202\\254\\360\\237\\230\\200z", U"a\u00e9\u20ac\U0001F600z"},
        {"caf\\351 au lait", U"caf\uFFFD au lait"},
        {"caf\\351 \\377\\376\\300 </script> end\\n", U"caf\uFFFD \uFFFD\uFFFD\uFFFD </script> end\n"},
        {"x\\200\\277y\\237", U"x\uFFFD\uFFFDy\uFFFD"},
        {"\\300\\257 \\355\\240\\200 \\364\\220\\200\\200 \\370\\210",
         U"\uFFFD\uFFFD \uFFFD\uFFFD\uFFFD \uFFFD\uFFFD\uFFFD\uFFFD \uFFFD\uFFFD"},
        {"end \\342\\202", U"end \uFFFD\uFFFD"},
        {"end \\360\\237\\230", U"end \uFFFD\uFFFD\uFFFD"},
        {"a\\0b\\0", std::u32string(U"a\0b\0", 4)},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.pszPrinted);
        // Single quotes keep the shell from touching the backslashes, so a case must contain
        // neither a single quote nor a percent sign.
        const std::string sCommand = std::string("printf '") + c.pszPrinted + "'";
        // ScriptLiteral also serves as the JSON string encoder for the command; the finished
        // request is then quoted once more for the script.
        const std::string sRequest =
            Request("ShellExecute", true, "{\"command\": " + PluginBridge::ScriptLiteral(sCommand) + "}");
        // Array.from walks by code point, so U+1F600 is listed as one "1f600" and not as two
        // surrogates, matching CodePoints().
        const wxString received = Eval(
            pPlugin, "(function () { var r = JSON.parse(ask(" + wxString::FromUTF8(PluginBridge::ScriptLiteral(sRequest)) +
                         ")); return r.result_code + ':' + Array.from(r.result.output, function (c) {"
                         " return c.codePointAt(0).toString(16); }).join(' '); })()");
        EXPECT_EQ("0:" + CodePoints(c.sReceived), received.utf8_string());
    }
}

TEST_F(PluginBridgeTest, PushesArriveAfterTheCallInOrderAndIntact)
{
    AddPlugin("Pushes");
    Start();
    Plugin* pPlugin = Run("Pushes", "Pushes");
    ASSERT_NE(pPlugin, nullptr);
    const int iID = m_ids.at("Pushes");

    // A refused AskForPath pushes its error inside the call; the page gets it
    // only once the call has returned.
    EXPECT_EQ("0:0", Eval(pPlugin, "window.n = received.length; ask(" +
                                       wxString::FromUTF8(PluginBridge::ScriptLiteral(Request("AskForPath", true))) +
                                       "); n + ':' + received.length"));
    ASSERT_TRUE(PumpUntil([&] { return Eval(pPlugin, "String(received.length)") == "1"; }, 30000));
    EXPECT_EQ("-170", Eval(pPlugin, "String(JSON.parse(received[0]).result_code)"));
    // Characters that suffer when text is pasted into a script: both kinds of quote, a backslash,
    // CR and LF, a closing script tag, and the separators U+2028 and U+2029.
    const std::vector<std::string> vTexts = {"{\"a\": \"quote \\\" and\nline\"}", "'single' \\ back\r\n",
                                             "</script>\xE2\x80\xA8\xE2\x80\xA9 end"};
    for (const std::string& sText : vTexts)
    {
        // Goes straight to the controller, as if the core had sent it. The record lives for one
        // round of the loop, while the page is read only afterwards, so delivery cannot lean on
        // it.
        SPluginMessage message{iID, sText};
        m_controller.refreshWithIUserParam(EPLM_SendMessageToPlugin, &message);
    }
    // The refusal from above plus three texts make four. The refusal holds index 0, hence the i +
    // 1 below.
    ASSERT_TRUE(PumpUntil([&] { return Eval(pPlugin, "String(received.length)") == "4"; }, 30000));
    for (size_t i = 0; i < vTexts.size(); ++i)
        EXPECT_EQ(vTexts[i], Eval(pPlugin, wxString::Format("received[%zu]", i + 1)).utf8_string());
}

TEST_F(PluginBridgeTest, PagesOutsideThePluginsFolderGetNoBridgeAndNoPushes)
{
    AddPlugin("Confined");
    // This page defines the same receiver as the fixture page, so a push that got through would be
    // counted and not just lost for want of a function.
    const std::string sOutside = m_env.WriteFile("elsewhere/page.html", "<html><body><script>var received = [];"
                                                                         "function messageFromCore(s) { received.push(s); }"
                                                                         "</script>outside</body></html>");
    Start();
    Plugin* pPlugin = Run("Confined", "Confined");
    ASSERT_NE(pPlugin, nullptr);
    // Without the mark, WaitForPage would be content with the plug-in's own page, which is a file:
    // page too.
    MarkPage(pPlugin);
    pPlugin->webView()->LoadURL(wxString::FromUTF8(Uri(sOutside)));
    WaitForPage(pPlugin);
    EXPECT_EQ("undefined", Eval(pPlugin, "typeof nativeApp"));
    // Even the token does not reach the core from here.
    const wxString guess = "String(prompt(" + wxString::FromUTF8(PluginBridge::ScriptLiteral(pPlugin->bridge().token())) +
                           ", " + wxString::FromUTF8(PluginBridge::ScriptLiteral(Request("GetPluginInfo", true))) + "))";
    // The prompt yields an empty text, with no answer from the core in it.
    EXPECT_EQ("", Eval(pPlugin, guess));
    SPluginMessage message{m_ids.at("Confined"), "dropped"};
    m_controller.refreshWithIUserParam(EPLM_SendMessageToPlugin, &message);
    // An absence cannot be waited for, so events run for a fixed time before the count is checked.
    PumpUntil([] { return false; }, 300);
    EXPECT_EQ("0", Eval(pPlugin, "String(received.length)"));
}

TEST_F(PluginBridgeTest, ScriptDialogsComeUpAsTheApplicationsOwnAlsoForAHiddenPlugin)
{
    AddPlugin("Dialogs");
    // The alert runs while the head is being parsed, and the title changes only after it returns.
    // Seeing "after" therefore proves that the alert was shown and dismissed.
    AddPlugin("Hidden",
              "<html><head><script>var received = []; alert('From a hidden page');"
              "document.title = 'after';</script></head><body></body></html>",
              {{"is_visible", "false"}});
    Start();
    Plugin* pPlugin = Run("Dialogs", "Dialogs");
    ASSERT_NE(pPlugin, nullptr);
    EXPECT_TRUE(pPlugin->window()->IsShown());
    // prompt() comes back as null even though a default was given, and no modal dialog is expected
    // here.
    EXPECT_EQ("null", Eval(pPlugin, "String(prompt('A question', 'default'))"));

    for (const auto& [iButton, sExpected] : std::vector<std::pair<int, std::string>>{{wxID_OK, "true"}, {wxID_CANCEL, "false"}})
    {
        // The timer lets the script return before confirm() opens its dialog, so Eval is not stuck
        // inside it. Resetting window.answer keeps the second round from reading the first round's
        // "true".
        wxTEST_DIALOG(
            {
                Eval(pPlugin, "window.answer = undefined; setTimeout(function () { window.answer = confirm('Sure?'); }, 0);");
                EXPECT_TRUE(PumpUntil([&] { return Eval(pPlugin, "String(window.answer)") != "undefined"; }, 30000));
            },
            wxExpectModal<wxMessageDialog>(iButton));
        EXPECT_EQ(sExpected, Eval(pPlugin, "String(window.answer)").utf8_string());
    }

    const int iHidden = m_ids.at("Hidden");
    // Run() is not used here: it would wait by running scripts in a page that its own alert is
    // holding up. The title is read from the view instead.
    wxTEST_DIALOG(
        {
            ASSERT_TRUE(PluginsBinder::GetThis()->ExecutePlugin(iHidden, "Hidden"));
            ASSERT_NE(m_controller.plugin(iHidden), nullptr);
            EXPECT_TRUE(PumpUntil([&] { return m_controller.plugin(iHidden)->webView()->GetCurrentTitle() == "after"; },
                                  30000));
        },
        wxExpectModal<wxMessageDialog>(wxID_OK));
    // The alert must not bring the hidden plug-in's window up with it.
    EXPECT_FALSE(m_controller.plugin(iHidden)->window()->IsShown());
}

TEST_F(PluginBridgeTest, ClickedLinksGoToTheDesktopOnlyWhenSafeAndThePageStays)
{
    const std::string sFolder = AddPlugin("Links");
    WriteBytes(sFolder + "help.html", "<html>help</html>");
    Start();
    std::vector<std::string> vOpened;
    // Replaces the desktop for the test. The lambda refers to the local vector, so TearDown has to
    // remove it.
    PluginBridge::setLinkOpener([&](const std::string& sUri) { vOpened.push_back(sUri); });
    Plugin* pPlugin = Run("Links", "Links");
    ASSERT_NE(pPlugin, nullptr);
    const wxString page = pPlugin->webView()->GetCurrentURL();

    // An empty second text means the link must not be opened. A file: link passes when it points
    // into the plug-in's own folder (help.html) and is refused elsewhere (/etc/hostname).
    const std::vector<std::pair<std::string, std::string>> vCases = {
        {"web", "https://example.com/page"}, {"outside", ""}, {"ssh", ""}, {"help", Uri(sFolder + "help.html")}};
    for (const auto& [sId, sOpened] : vCases)
    {
        vOpened.clear();
        Eval(pPlugin, "document.getElementById('" + sId + "').click(); 'clicked'");
        // An expected link is awaited; for a refused one events run for a fixed time, so that a
        // late opening would still be noticed.
        if (!sOpened.empty())
            EXPECT_TRUE(PumpUntil([&] { return !vOpened.empty(); }, 30000)) << sId;
        else
            PumpUntil([] { return false; }, 300);
        // The whole list is compared, so a link opened twice fails as well.
        EXPECT_EQ(sOpened.empty() ? std::vector<std::string>{} : std::vector<std::string>{sOpened}, vOpened) << sId;
        EXPECT_EQ(page, pPlugin->webView()->GetCurrentURL()) << sId;
        EXPECT_EQ("first", Eval(pPlugin, "document.getElementById('version').textContent")) << sId;
    }
    // The rule by itself, without clicks. Schemes match in any case ("HTTP:"), and the "../other"
    // path begins with the folder's own text but leads out of it, so a plain prefix comparison
    // would wrongly let it through.
    for (const auto& [sUri, bOpens] : std::vector<std::pair<std::string, bool>>{
             {"HTTP://example.com/", true}, {"mailto:someone@example.com", true}, {"file:///etc/passwd", false},
             {Uri(sFolder + "../other/x.html"), false}, {"javascript:alert(1)", false}, {"x-custom:run", false}})
        EXPECT_EQ(bOpens, PluginBridge::MayOpenLink(sUri, sFolder)) << sUri;
}

TEST_F(PluginBridgeTest, AskForPathPushesTheChosenFileWithItsRequestIdAndNothingWhenCancelled)
{
    AddPlugin("Paths");
    const std::string sChosen = m_env.WriteFile("Desktop/chosen file.txt", "x");
    Start();
    Plugin* pPlugin = Run("Paths", "Paths");
    ASSERT_NE(pPlugin, nullptr);
    const wxString askFor = "ask(" + wxString::FromUTF8(PluginBridge::ScriptLiteral(
                                         Request("AskForPath", false, "{\"request_id\": 7}"))) + ")";
    // The panel: one file, in the desktop folder, under the interface text.
    auto panelUp = [&]() -> OpenPanel*
    {
        // The request is asynchronous and returns empty at once; the panel comes up only later,
        // hence the wait that follows.
        EXPECT_EQ("", Eval(pPlugin, askFor));
        OpenPanel* pPanel = nullptr;
        // Gives null both when no panel is up and when the one found is not an OpenPanel, so
        // callers assert the result.
        PumpUntil([&] { return (pPanel = dynamic_cast<OpenPanel*>(ChooserDriver::PanelOver(pPlugin->window()))) != nullptr; });
        return pPanel;
    };
    OpenPanel* pPanel = panelUp();
    ASSERT_NE(pPanel, nullptr);
    EXPECT_EQ("Load File:", pPanel->setup().sNameFieldLabel);
    // Files only: neither choosing nor creating folders is offered.
    EXPECT_TRUE(pPanel->setup().bFiles && !pPanel->setup().bFolders && !pPanel->setup().bCreateFolders);
    EXPECT_EQ(pPanel->setup().sStartFolder, wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Desktop).utf8_string());
    ASSERT_TRUE(ChooserDriver::ChooseItems(*pPanel, {sChosen}));
    pPanel->pressOk();
    EXPECT_TRUE(PumpUntil([&] { return Eval(pPlugin, "String(received.length)") == "1"; }, 30000));
    EXPECT_EQ(ChooserDriver::PanelOver(pPlugin->window()), nullptr) << "the panel closes at OK";
    const wxString response = Eval(pPlugin, "(function () { var r = JSON.parse(received[0]); return r.result.request_id + '|' + r.result.path; })()");
    // The id sent with the request comes back beside the path, which lets a page match an answer
    // to its question.
    EXPECT_EQ("7|" + sChosen, response.utf8_string()) << Eval(pPlugin, "received[0]");
    EXPECT_EQ(7, pPlugin->delegate().requestId());

    pPanel = panelUp();
    ASSERT_NE(pPanel, nullptr);
    // A file is chosen before cancelling, so the test shows that Cancel discards a real choice and
    // not merely an empty one.
    ASSERT_TRUE(ChooserDriver::ChooseItems(*pPanel, {sChosen}));
    pPanel->cancel();
    PumpUntil([] { return false; }, 300);
    // Still the one answer from the first panel.
    EXPECT_EQ("1", Eval(pPlugin, "String(received.length)"));
    // Disabled under its panel, the window lost its focused control: it gets
    // one back, or its keys (Escape) would reach nothing.
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            // Focus anywhere inside the plug-in's window will do; which control holds it is left
            // open.
            wxWindow* pFocus = wxWindow::FindFocus();
            return pFocus != nullptr && wxGetTopLevelParent(pFocus) == pPlugin->window();
        }));
}

TEST_F(PluginBridgeTest, ControllerCodesKeepOneWindowPerPluginAndRefreshClosesThemAll)
{
    const std::string sFolder = AddPlugin("Codes");
    AddPlugin("Floating", kPage, {{"is_modal", "true"}, {"is_visible", "false"}});
    RecordingMenu menu;
    // The menu is a local object, so the controller is detached from it straight after Start(),
    // before any assertion can end the test.
    m_controller.m_pMenuController = &menu;
    const SSetPluginsMenuItems* pSent = nullptr;
    // The init capture copies the hook from SetUp before the assignment replaces it. Calling
    // m_fnOnRefresh itself here would recurse without end.
    m_recorder.m_fnOnRefresh = [&, fnForward = m_recorder.m_fnOnRefresh](RecordingAppController::EManager eManager,
                                                                         int iCode, void* pRecord)
    {
        if (eManager == RecordingAppController::Plugins && iCode == EPLM_SetPluginsMenuItems)
            pSent = static_cast<SSetPluginsMenuItems*>(pRecord);
        fnForward(eManager, iCode, pRecord);
    };
    Start();
    m_controller.m_pMenuController = nullptr;
    ASSERT_FALSE(menu.m_vRecords.empty());
    // Same address, so the controller hands the core's record to the menu without making its own.
    EXPECT_EQ(pSent, menu.m_vRecords.back());
    int iID = m_ids.at("Codes");
    // Neither code may start anything, though each comes with a valid id; the null check for iID
    // below covers them together with the unknown plug-in.
    for (int iCode : {-1, 9})
        m_controller.refreshWithIUserParam(iCode, &iID);
    SExecutePlugin missing{iID + 100, "nobody"};
    m_controller.refreshWithIUserParam(EPLM_ExecutePlugin, &missing);
    EXPECT_EQ(nullptr, m_controller.plugin(iID + 100));
    EXPECT_EQ(nullptr, m_controller.plugin(iID));

    Plugin* pPlugin = Run("Codes", "Codes");
    ASSERT_NE(pPlugin, nullptr);
    wxFrame* pWindow = pPlugin->window();
    EXPECT_TRUE(pWindow->IsShown());
    EXPECT_FALSE(pWindow->HasFlag(wxSTAY_ON_TOP));
    Plugin* pFloating = Run("Floating", "Floating");
    ASSERT_NE(pFloating, nullptr);
    // is_modal shows up as a window that stays on top, and is_visible false keeps that window
    // hidden even after a run.
    EXPECT_TRUE(pFloating->window()->HasFlag(wxSTAY_ON_TOP));
    EXPECT_FALSE(pFloating->window()->IsShown());
    // The close box only hides.
    pWindow->Close();
    EXPECT_FALSE(pWindow->IsShown());
    EXPECT_EQ(pPlugin, m_controller.plugin(iID));
    // An unusual size, so that a window rebuilt or laid out afresh by the next run would be
    // noticed.
    pWindow->SetSize(wxRect(40, 50, 333, 222));
    // Swaps the 5 letters of "first" in the version paragraph, so the page itself tells whether
    // the file was read again.
    WriteBytes(sFolder + "index.html", std::string(kPage).replace(std::string(kPage).find("first"), 5, "second"));
    Run("Codes", "Again");
    EXPECT_EQ(pPlugin, m_controller.plugin(iID));
    EXPECT_TRUE(pWindow->IsShown());
    EXPECT_EQ(pWindow, pPlugin->window());
    EXPECT_EQ(wxSize(333, 222), pWindow->GetSize());
    EXPECT_TRUE(PumpUntil([&] { return Eval(pPlugin, "document.getElementById('version').textContent") == "second"; },
                          30000));

    // An AskForPath panel due after its plug-in has gone never comes up.
    SAskForPathRequest ask{iID, 3};
    // No events run between this request and the refresh, so the panel is still due when its
    // plug-in goes away.
    m_controller.refreshWithIUserParam(EPLM_AskForPathRequest, &ask);
    // Becomes null when the frame is destroyed; the bare pWindow would dangle and could not be
    // tested.
    wxWeakRef<wxFrame> window = pWindow;
    ASSERT_TRUE(PluginsBinder::GetThis()->RefreshPlugins());
    EXPECT_EQ(nullptr, m_controller.plugin(iID));
    // wxWidgets deletes closed top-level windows later, from the event loop, so the plug-in is
    // gone at once but its frame only after some pumping.
    EXPECT_TRUE(PumpUntil([&] { return window.get() == nullptr; }, 30000));
}

// One row a plug-in with its name, version and description, each text whole
// and nothing wider than the window.
TEST_F(PluginBridgeTest, TheShippedPluginListsTheInstalledPluginsInRowsThatFitItsWindow)
{
    // The run of 120 letters has no place to wrap and would push a careless table past the
    // window's edge. The tags have to appear as text, not as markup.
    const std::string sLong = "Describes at length what it does: " + std::string(120, 'x') + " and <b>more</b>";
    AddPlugin("Fixture", kPage, {{"version", "\"2.5\""}, {"short_description", "\"" + sLong + "\""}});
    Start();
    Plugin* pPlugin = Run("Installed Plugins", "Installed Plugins");
    ASSERT_NE(pPlugin, nullptr);
    EXPECT_TRUE(pPlugin->window()->IsShown());
    // Finds the row by the first text node of its name cell, because the same cell also holds the
    // author, then joins the cells with bars. pszName goes into the script unescaped, so it must
    // not contain a single quote.
    const auto rowText = [&](const char* pszName)
    {
        return Eval(pPlugin, wxString::Format("Array.from(document.querySelectorAll('#list tbody tr')).filter("
                                              "r => r.cells[0].firstChild.textContent === '%s').map("
                                              "r => Array.from(r.cells).map(c => c.textContent).join('|')).join()",
                                              pszName))
            .utf8_string();
    };
    // The fixture and the shipped plug-in itself, which is listed like the others.
    EXPECT_EQ("2", Eval(pPlugin, "String(document.querySelectorAll('#list tbody tr').length)"));
    EXPECT_EQ("Name|Version|Description", Eval(pPlugin, "Array.from(document.querySelectorAll('#list th'))"
                                                        ".map(c => c.textContent).join('|')"));
    // The author stands under the name.
    EXPECT_EQ("FixtureSomeone|2.5|" + sLong, rowText("Fixture"));
    // rfind with position 0 tests for a prefix, so the shipped plug-in's own author, version and
    // description may change freely.
    EXPECT_EQ(0u, rowText("Installed Plugins").rfind("Installed Plugins", 0)) << rowText("Installed Plugins");
    // An element whose scrollWidth exceeds its clientWidth has content that sticks out. The page
    // as a whole and each cell are checked, since a cell can overflow without widening the page.
    EXPECT_EQ("true", Eval(pPlugin, "String(document.documentElement.scrollWidth <= "
                                    "document.documentElement.clientWidth && Array.from(document.querySelectorAll("
                                    "'td')).every(c => c.scrollWidth <= c.clientWidth))"))
        << Eval(pPlugin, "document.documentElement.scrollWidth + ' > ' + document.documentElement.clientWidth");
}

TEST_F(PluginBridgeTest, PluginAlertsComeUpOnTheMainWindowWithTheirTextAsItStands)
{
    Start();
    auto* pMain = new wxFrame(nullptr, wxID_ANY, "Main");
    pMain->Show();
    m_controller.m_pMainWindow = pMain;
    // The percent signs would be damaged, or read missing arguments, if the text were ever used as
    // a format string.
    SShowPluginAlert record{"Plugin Alert.", "OK", "", "", "100% done %s %d"};
    SShownAlert shown;
    wxWindow* pParent = nullptr;
    // The record is altered right after the call and before any events are pumped, so the alert
    // must show the text as it stood during the call.
    wxTEST_DIALOG(
        {
            m_controller.refreshWithIUserParam(EPLM_ShowPluginAlert, &record);
            record.informativeText = "changed after the call";
            EXPECT_TRUE(PumpUntil([&] { return shown.bShown; }, 30000));
        },
        wxExpectModal<AlertSheet>(AlertSheet::EAS_DefaultId, &shown, &pParent));
    EXPECT_EQ("Plugin Alert.", shown.messageText);
    EXPECT_EQ("100% done %s %d", shown.informativeText);
    // Unused buttons keep their places as empty texts.
    EXPECT_EQ((std::vector<std::string>{"OK", "", ""}), shown.buttons);
    EXPECT_EQ(pMain, pParent);
    // Cleared before the frame goes, so the controller is not left with a dangling pointer during
    // TearDown. Destroy() is the way to free a wxFrame, which may still have events pending.
    m_controller.m_pMainWindow = nullptr;
    pMain->Destroy();
}

} // namespace
