/*
 * Drives the message bus with probe adapters that log who was visited and return a chosen code. A
 * table of cases fixes the delivery order, the answer of SendMessage and the text on standard
 * error; further tests cover who deletes an adapter and how MsgBusBinder behaves before Init and
 * after Done. In the table, 0 counts as handled and delivery goes on, 1 counts as handled and ends
 * it, -1 passes silently, and other codes are reported as errors without stopping delivery.
 */
#include "CoreFixture.h"
#include "MsgBusBinder.h"
#include "MsgBusManager.h"
#include "ParserBinder.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// An adapter that records its visits and counts its own deletion.
class ProbeAdapter : public BusAdapter
{
public:
    // The callback is a static function, so the object itself travels as the user parameter and
    // Receive casts it back.
    ProbeAdapter(int iPriority, int iId, int iAnswer, std::vector<int>* pVisits, int* pDeleted = nullptr)
        : BusAdapter(iPriority), m_iId(iId), m_iAnswer(iAnswer), m_pVisits(pVisits), m_pDeleted(pDeleted)
    {
        m_pCallback = &Receive;
        m_pUserParam = this;
    }
    ~ProbeAdapter() override
    {
        if (m_pDeleted != nullptr)
            ++*m_pDeleted;
    }

    static int Receive(const SAppBusMsg* pMsg, void* pUser)
    {
        auto* pSelf = static_cast<ProbeAdapter*>(pUser);
        pSelf->m_pVisits->push_back(pSelf->m_iId);
        // Copied, so that a test can read the message after SendMessage has returned.
        pSelf->m_lastMsg = *pMsg;
        return pSelf->m_iAnswer;
    }

    int m_iId;
    int m_iAnswer;
    std::vector<int>* m_pVisits;
    // Null when the test does not count deletions.
    int* m_pDeleted;
    SAppBusMsg m_lastMsg{};
};

struct SAdapterSpec
{
    int iPriority;
    int iAnswer;
    // False clears the callback that ProbeAdapter's constructor sets, so the bus has to skip the
    // adapter.
    bool bCallback;
};

struct SBusCase
{
    const char* szName;
    std::vector<SAdapterSpec> vAdapters; // ids are the positions
    bool bAnswer;
    std::vector<int> vVisits;
    const char* szStderr;
};

// GoogleTest finds this overload by its name and prints the case name instead of the raw bytes.
void PrintTo(const SBusCase& busCase, std::ostream* pOut)
{
    *pOut << busCase.szName;
}

// In the second case the priorities 5, 1, 5, 3 belong to ids 0 to 3. The lowest goes first and the
// two fives keep their insertion order, which gives the visits 1, 3, 0, 2.
const SBusCase kBusCases[] = {
    {"NoAdapters", {}, false, {}, ""},
    {"AscendingPriorityThenInsertionOrder", {{5, 0, true}, {1, 0, true}, {5, 0, true}, {3, 0, true}}, true, {1, 3, 0, 2}, ""},
    {"OneStopsDelivery", {{1, -1, true}, {2, 1, true}, {3, 0, true}}, true, {0, 1}, ""},
    {"NothingHandled", {{1, -1, true}, {2, -1, true}}, false, {0, 1}, ""},
    {"ErrorsGoToStandardError",
     {{1, 0, false}, {2, 7, true}, {3, -2, true}, {4, -1, true}},
     false,
     {1, 2, 3},
     "Skip adapter, no callback defined.\nError processing message, return code 7.\n"
     "Error processing message, return code -2.\n"},
    {"HandledDespiteErrors", {{1, 7, true}, {2, 0, true}}, true, {0, 1}, "Error processing message, return code 7.\n"},
};

class MsgBusTest : public ::testing::TestWithParam<SBusCase>
{
};

TEST_P(MsgBusTest, DeliversInPriorityOrder)
{
    const SBusCase& busCase = GetParam();
    MsgBusManager bus;
    ASSERT_TRUE(bus.Init());
    std::vector<int> vVisits;
    std::vector<ProbeAdapter*> vAdapters;
    for (size_t i = 0; i < busCase.vAdapters.size(); ++i)
    {
        const SAdapterSpec& spec = busCase.vAdapters[i];
        auto* pAdapter = new ProbeAdapter(spec.iPriority, static_cast<int>(i), spec.iAnswer, &vVisits);
        if (!spec.bCallback)
            pAdapter->m_pCallback = nullptr;
        vAdapters.push_back(pAdapter);
        bus.InsertAdapter(pAdapter);
    }
    // The capture spans only SendMessage, so the comparison sees nothing but the bus's own output.
    testing::internal::CaptureStderr();
    bool bAnswer = bus.SendMessage("page saved", 1, 2, 3);
    EXPECT_EQ(busCase.szStderr, testing::internal::GetCapturedStderr());
    EXPECT_EQ(busCase.bAnswer, bAnswer);
    EXPECT_EQ(busCase.vVisits, vVisits);
    if (!vVisits.empty())
    {
        // Ids are positions in vAdapters, so the first visit leads straight to the adapter that
        // got the message first.
        const SAppBusMsg& msg = vAdapters[vVisits[0]]->m_lastMsg;
        EXPECT_EQ("page saved", msg.sName);
        EXPECT_EQ(1, msg.iValue1);
        EXPECT_EQ(2, msg.iValue2);
        EXPECT_EQ(3, msg.iValue3);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MsgBusTest, ::testing::ValuesIn(kBusCases),
                         [](const auto& info) { return std::string(info.param.szName); });

TEST(MsgBusOwnershipTest, DoneDeletesInsertedAdaptersAndNotEjectedOnes)
{
    std::vector<int> vVisits;
    int iDeleted = 0;
    MsgBusManager bus;
    ASSERT_TRUE(bus.Init());
    auto* pKept = new ProbeAdapter(1, 0, 0, &vVisits, &iDeleted);
    auto* pEjected = new ProbeAdapter(2, 1, 0, &vVisits, &iDeleted);
    // Lives on the stack, so the bus must not delete it when asked to eject it.
    ProbeAdapter notInserted(3, 2, 0, &vVisits);
    bus.InsertAdapter(pKept);
    bus.InsertAdapter(pEjected);
    bus.EjectAdapter(pEjected);
    bus.EjectAdapter(&notInserted); // unknown: nothing changes
    EXPECT_TRUE(bus.SendMessage("m", 0, 0, 0));
    EXPECT_EQ(std::vector<int>{0}, vVisits);
    bus.Done();
    // Only pKept was deleted. Ejecting gave pEjected back to the test, whose own delete raises the
    // count to 2.
    EXPECT_EQ(1, iDeleted);
    EXPECT_FALSE(bus.SendMessage("m", 0, 0, 0));
    delete pEjected;
    EXPECT_EQ(2, iDeleted);
}

class BusBinderTest : public CoreTest
{
};

TEST_F(BusBinderTest, WithoutAManagerTheForwardersDoNothing)
{
    std::vector<int> vVisits;
    int iDeleted = 0;
    auto* pAdapter = new ProbeAdapter(1, 0, 0, &vVisits, &iDeleted);
    MsgBusBinder::CreateInstance();
    MsgBusBinder* pBinder = MsgBusBinder::GetThis();
    // Without a manager the adapter is not taken over, so the same pointer can be inserted again
    // after Init and is deleted once, by Done.
    pBinder->InsertAdapter(pAdapter);
    EXPECT_FALSE(pBinder->SendMessage("m", 0, 0, 0));
    pBinder->EjectAdapter(pAdapter);
    EXPECT_TRUE(vVisits.empty());

    // With a manager the forwarders work, and Done hands the adapter to the bus's end.
    ASSERT_TRUE(pBinder->Init());
    pBinder->InsertAdapter(pAdapter);
    EXPECT_TRUE(pBinder->SendMessage("m", 0, 0, 0));
    pBinder->Done();
    EXPECT_EQ(1, iDeleted);
    EXPECT_FALSE(pBinder->SendMessage("m", 0, 0, 0));
    MsgBusBinder::ReleaseInstance();
}

TEST_F(BusBinderTest, ParserBinderRefusesBothInterfacePhases)
{
    ParserBinder::CreateInstance();
    ParserBinder* pBinder = ParserBinder::GetThis();
    for (bool bInitialised : {false, true})
    {
        if (bInitialised)
        {
            ASSERT_TRUE(pBinder->Init());
        }
        EXPECT_FALSE(pBinder->InitPreInterface());
        EXPECT_FALSE(pBinder->InitPostInterface());
        // Asks again after the post-interface call, to show that the refusal does not depend on
        // which phase was tried before.
        EXPECT_FALSE(pBinder->InitPreInterface());
    }
}
} // namespace
