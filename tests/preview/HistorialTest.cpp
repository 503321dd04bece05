/*
 * Drives the web history through inserts and moves, checking which address each move lands on. The
 * fixture initialises one history per test, and its helpers turn a move into a string, so a
 * refused move compares as "false". Between them the tests cover a branch after going back, an
 * empty history, both ends of the list and a reset.
 */
#include "WebHistorial.h"

#include <gtest/gtest.h>

namespace
{
class HistorialTest : public ::testing::Test
{
protected:
    HistorialTest() { m_history.Init(); }

    void Insert(std::initializer_list<const char*> urls)
    {
        for (const char* pUrl : urls)
            m_history.InsertURL(pUrl);
    }

    // The "-" would show up if a move reported success without giving an address.
    std::string Back()
    {
        std::string s = "-";
        return m_history.GetPreviousURL(s) ? s : "false";
    }

    std::string Forward()
    {
        std::string s = "-";
        return m_history.GetNextURL(s) ? s : "false";
    }

    WebHistorial m_history;
};

TEST_F(HistorialTest, InsertingAfterGoingBackDropsTheForwardEntries)
{
    Insert({"A", "B", "C"});
    EXPECT_EQ("B", Back());
    EXPECT_EQ("A", Back());
    // Inserted while at A, so B and C go and the list is A, D.
    Insert({"D"});
    EXPECT_FALSE(m_history.CanGoForward());
    EXPECT_TRUE(m_history.CanGoBack());
    EXPECT_EQ("A", Back());
    EXPECT_EQ("false", Back());
    EXPECT_EQ("D", Forward());
    EXPECT_EQ("false", Forward());
}

TEST_F(HistorialTest, EmptyHistoryAnswersFalseEverywhere)
{
    std::string s = "-";
    EXPECT_FALSE(m_history.GetPreviousURL(s));
    EXPECT_FALSE(m_history.GetNextURL(s));
    EXPECT_FALSE(m_history.GetPreviousURLString(s));
    EXPECT_FALSE(m_history.GetNextURLString(s));
    // Refused calls leave the caller's string untouched.
    EXPECT_EQ("-", s);
    EXPECT_FALSE(m_history.CanGoBack());
    EXPECT_FALSE(m_history.CanGoForward());
    Insert({"A"});
    EXPECT_FALSE(m_history.CanGoBack());
    EXPECT_EQ("false", Forward());
}

TEST_F(HistorialTest, AtTheLastEntryForwardFailsAndBackStillWorks)
{
    Insert({"A", "B", "C"});
    EXPECT_EQ("false", Forward());
    EXPECT_EQ("B", Back());
    std::string sNext;
    std::string sPrevious;
    // These two look at the neighbours of B without moving: the next Back still gives A.
    EXPECT_TRUE(m_history.GetNextURLString(sNext));
    EXPECT_TRUE(m_history.GetPreviousURLString(sPrevious));
    EXPECT_EQ("C", sNext);
    EXPECT_EQ("A", sPrevious);
    EXPECT_EQ("A", Back());
    EXPECT_EQ("B", Forward());
    EXPECT_TRUE(m_history.ResetHistorial());
    EXPECT_FALSE(m_history.CanGoBack());
    EXPECT_FALSE(m_history.CanGoForward());
    // Init is expected to return false here, even after the reset.
    EXPECT_FALSE(m_history.Init());
}
} // namespace
