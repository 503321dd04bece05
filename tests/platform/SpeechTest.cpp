#include "BackgroundProcess.h"
#include "Speech/Speech.h"
#include "TestEnvironment.h"

#include <chrono>
#include <memory>
#include <sstream>
#include <thread>

// The speech library drops its own report of a connection that failed; the
// slow unwinder lets the suppression find it.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0:detect_stack_use_after_return=1";
}
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libspeechd.so\n";
}

namespace
{
using Lines = std::vector<std::string>;

class SpeechTest : public IsolatedTest
{
protected:
    SpeechTest() : m_sSocket(m_env.Root() + "ssip.sock"), m_sLog(m_env.Root() + "ssip.log")
    {
        m_env.SetVariable("SPEECHD_ADDRESS", "unix_socket:" + m_sSocket);
        // Never start a real service in place of the missing one.
        m_env.SetVariable("SPEECHD_CMD", m_env.Root() + "no-speech-service");
    }
    ~SpeechTest() override { Speech::Close(); }

    // The test's speech service, started by hand and stopped by its process id.
    void Start()
    {
        m_pService.reset();
        remove(m_sSocket.c_str());
        m_pService = std::make_unique<BackgroundProcess>(
            std::vector<std::string>{"python3", "-u", LW_TEST_SCRIPTS "/fake_ssip.py", m_sSocket, m_sLog});
        ASSERT_TRUE(m_pService->WaitForOutput("listening"));
    }

    // The log's JSON lines; waits until there are at least iCount.
    Lines Log(size_t iCount)
    {
        Lines vLines;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        do
        {
            vLines.clear();
            std::istringstream lines(ReadFileText(m_sLog));
            for (std::string sLine; std::getline(lines, sLine);)
                vLines.push_back(sLine);
            if (vLines.size() >= iCount)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (std::chrono::steady_clock::now() < deadline);
        return vLines;
    }

    // The lines that say a text or cancel.
    Lines Spoken(size_t iCount)
    {
        Lines vKept;
        for (const std::string& sLine : Log(iCount))
        {
            if (sLine.rfind("{\"speak\": ", 0) == 0 || sLine.find("CANCEL") != std::string::npos)
                vKept.push_back(sLine);
        }
        return vKept;
    }

    std::string m_sSocket;
    std::string m_sLog;
    std::unique_ptr<BackgroundProcess> m_pService;
};

TEST_F(SpeechTest, TextsArriveWholeAndCancelSendsACancel)
{
    Start();
    // Each as the service's JSON log writes it.
    const std::vector<std::pair<std::string, std::string>> vTexts = {
        {"Caf\xC3\xA9 \xE2\x82\xAC \xC3\xBC", "{\"speak\": \"Caf\\u00e9 \\u20ac \\u00fc\"}"},
        {".starts with a dot\n.\n..two\nend", "{\"speak\": \".starts with a dot\\n.\\n..two\\nend\"}"},
        {"a\r\n.\r\n.\r\n..\r\nb\r\n.", "{\"speak\": \"a\\r\\n.\\r\\n.\\r\\n..\\r\\nb\\r\\n.\"}"},
    };
    Lines vExpected;
    for (const auto& text : vTexts)
    {
        Speech::Say(text.first);
        vExpected.push_back(text.second);
        // The service has written the text down before it answers.
        EXPECT_EQ(vExpected, Spoken(0));
    }
    Speech::Cancel();
    vExpected.push_back("{\"command\": \"CANCEL SELF\"}");
    EXPECT_EQ(vExpected, Spoken(0));
}

TEST_F(SpeechTest, WithoutAServiceNothingIsSpokenAndTheNextCallTriesAgain)
{
    for (int i = 0; i < 2; ++i)
    {
        testing::internal::CaptureStderr();
        Speech::Say("nobody listens");
        Speech::Cancel();
        const std::string sError = testing::internal::GetCapturedStderr();
        EXPECT_EQ(1, std::count(sError.begin(), sError.end(), '\n')) << sError;
    }

    Start();
    Speech::Say("now heard");
    EXPECT_EQ(Lines({"{\"speak\": \"now heard\"}"}), Spoken(3));

    // A service that went away: no signal ends the program, and a new one is found.
    m_pService.reset();
    testing::internal::CaptureStderr();
    Speech::Say("lost");
    Speech::Say("lost again");
    testing::internal::GetCapturedStderr();
    Start();
    Speech::Say("found again");
    const Lines vSpoken = Spoken(6);
    ASSERT_FALSE(vSpoken.empty());
    EXPECT_EQ("{\"speak\": \"found again\"}", vSpoken.back());
}
} // namespace
