// Bookmarks and user fold blocks on real controls, through the reference
// binder and the real editor manager.
#include "EditorViewsFixture.h"
#include "ReferenceBinder.h"
#include "ScintillaConstants.h"

#include <gtest/gtest.h>
#include <wx/stc/stc.h>

#include <list>

namespace
{
constexpr int kPage = 401;
constexpr int kOther = 402;
const char* const kPageText = "<html>\n<body>\n<p>a</p>\n<p>b</p>\n<p>c</p>\n<p>d</p>\n<p>e</p>\n<p>f</p>\n</body>\n</html>\n";

// Runs the reference manager on a real control. The tests edit through Scintilla messages and call
// the manager's handlers themselves, then compare its rows with the markers in the control. The
// refresh hook collects the row reports on the way.
class ReferenceViewsTest : public EditorViewsTest
{
protected:
    void SetUp() override
    {
        EditorViewsTest::SetUp();
        m_relay.m_fnOnRefresh = [this](RecordingAppController::EManager eManager, int iCode, void* pRecord)
        {
            if (eManager != RecordingAppController::Reference)
                return;
            // The record is an untyped pointer whose type depends on the code: an int row for a
            // deletion, an SUpdateBookmark for an update. Both are copied, so nothing points into
            // the sender's data later.
            if (iCode == ERM_DeleteBookmark)
                vDeleted.push_back(*static_cast<int*>(pRecord));
            if (iCode == ERM_UpdateBookmark)
                vUpdated.push_back(*static_cast<SUpdateBookmark*>(pRecord));
        };
    }
    ReferenceBinder& Reference() { return *ReferenceBinder::GetThis(); }
    void ShowFile(int iFileID) { ShowTracked(iFileID, kPageText); }
    void ToggleOn(int iLine) { ToggleBookmarkOn(iLine); }
    std::list<SBookmarkLocation> Bookmarks()
    {
        std::list<SBookmarkLocation> lRows;
        Reference().GetBookmarkList(lRows);
        return lRows;
    }
    // A fold level holds a number and flags in one value, so the header flag has to be masked out.
    bool IsBlockHeader(int iLine) { return (Msg(0, SCI_GETFOLDLEVEL, iLine) & SC_FOLDLEVELHEADERFLAG) != 0; }

    // Both lists grow over the whole test and are not cleared between steps.
    std::vector<int> vDeleted;
    std::vector<SUpdateBookmark> vUpdated;
};
} // namespace

TEST_F(ReferenceViewsTest, InsertingLinesAboveABookmarkMovesItsRow)
{
    ShowFile(kPage);
    ToggleOn(4);
    // SCI_MARKERGET returns a bit for each marker number, and bookmarks use marker 0, hence the
    // mask 1.
    EXPECT_NE(0, Msg(0, SCI_MARKERGET, 4) & 1);
    const char* pLines = "<!-- a -->\n<!-- b -->\n";
    Msg(0, SCI_INSERTTEXT, 0, reinterpret_cast<long>(pLines));
    ASSERT_TRUE(Reference().OnLinesAdded());
    ASSERT_EQ(1u, vUpdated.size());
    EXPECT_EQ(0, vUpdated[0].iIndex);
    EXPECT_EQ(kPage, vUpdated[0].iFileID);
    EXPECT_EQ(6, vUpdated[0].iLine);
    EXPECT_EQ(6, Bookmarks().front().pBookmark->iLine);
}

TEST_F(ReferenceViewsTest, RowsFollowTheControlAfterDeletionsAndANewText)
{
    ShowFile(kPage);
    for (int iLine : {1, 3, 5, 7})
        ToggleOn(iLine);
    // Checks after an edit that each remaining row has a live marker on the same line.
    auto check = [&](const char* pStep)
    {
        for (const SBookmarkLocation& row : Bookmarks())
        {
            const long lLine = Msg(0, SCI_MARKERLINEFROMHANDLE, row.pBookmark->iMarkerHandle);
            EXPECT_NE(-1, lLine) << pStep << ": a row for a marker the control lost";
            EXPECT_EQ(lLine, row.pBookmark->iLine) << pStep;
        }
        // Rows still present and rows reported as deleted must add up to the four made, so none
        // disappears without a report.
        EXPECT_EQ(4u, Bookmarks().size() + vDeleted.size()) << pStep;
    };
    // Lines 2 to 4 go: the markers of lines 3, 5 and 7 are moved or merged.
    Msg(0, SCI_SETSEL, Msg(0, SCI_POSITIONFROMLINE, 2), Msg(0, SCI_POSITIONFROMLINE, 5));
    View(0).ReplaceSelection("");
    Reference().OnLinesAdded();
    check("deleting lines");
    EXPECT_FALSE(vUpdated.empty());

    // Whether markers outlive a new text is left to the control; the check holds either way.
    Msg(0, SCI_SETTEXT, 0, reinterpret_cast<long>("<p>new</p>\n"));
    Reference().OnLinesAdded();
    check("replacing the whole text");
}

TEST_F(ReferenceViewsTest, ABlockStaysFoldedAfterEditsAndFileSwitches)
{
    ShowFile(kPage);
    Msg(0, SCI_SETSEL, Msg(0, SCI_POSITIONFROMLINE, 3), Msg(0, SCI_POSITIONFROMLINE, 6));
    ASSERT_TRUE(Reference().AddFoldClick());
    ASSERT_TRUE(IsBlockHeader(3));
    // Blocks use marker 1, so its bit is 2. It sits on the first and the last line of the block.
    EXPECT_NE(0, Msg(0, SCI_MARKERGET, 3) & 2);
    EXPECT_NE(0, Msg(0, SCI_MARKERGET, 6) & 2);

    const long lEnd = static_cast<long>(View(0).GetLineEndPosition(4));
    Msg(0, SCI_INSERTTEXT, lEnd, reinterpret_cast<long>("x"));
    // Styles the whole document at once, which makes the lexer write its own fold levels over
    // those of the block.
    Msg(0, SCI_COLOURISE, 0, -1);
    ASSERT_FALSE(IsBlockHeader(3)) << "the lexer rewrote the levels";
    Reference().OnLinesAdded();
    Reference().OnUIUpdated(0);
    EXPECT_TRUE(IsBlockHeader(3)) << "refolded after the edit";

    // Off while another file's text replaces the page in the same view; otherwise the loss of the
    // page's markers would be followed like an edit.
    Reference().TrackChanges(false);
    Show(0, kOther, kHTML, "<p>other</p>\n");
    Reference().SetActiveFile(m_iInterfaceID, kOther, false);
    Reference().TrackChanges(true);
    ShowFile(kPage);
    EXPECT_TRUE(IsBlockHeader(3)) << "folded again when the page came back";
    EXPECT_NE(0, Msg(0, SCI_MARKERGET, 6) & 2);
}
