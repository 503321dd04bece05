// The requests of the reference and helper managers on real markers and
// fold levels.
#include "EditorRecords.h"
#include "EditorViewsFixture.h"
#include "SBlockInfo.h"
#include "ScintillaConstants.h"

#include <gtest/gtest.h>
#include <wx/stc/stc.h>

namespace
{
constexpr int kRequestsFile = 401;
const char* const kLines = "zero\none\ntwo\nthree\nfour\nfive\n";
} // namespace

TEST_F(EditorViewsTest, MarkerRequestsActOnTheView)
{
    Show(0, kRequestsFile, kText, kLines);
    ASSERT_TRUE(Editor().SetActiveEditorID(0));
    Msg(0, SCI_GOTOLINE, 2);
    int iView = 0;
    int iResult = -7;
    // Sets the result to -7 before each request. The answers expected here are -1, 0, 1 and 2, so
    // a request that writes nothing cannot pass for an answer.
    auto query = [&](EEM_TypeInfo eCode, void* pInput)
    {
        iResult = -7;
        EXPECT_TRUE(Editor().GetInfo(eCode, pInput, nullptr, iResult));
        return iResult;
    };

    // The two -1 fields are filled by the request with the line of the caret and the new marker's
    // handle, and the text comes back empty.
    SEditorBookmarkOnCaret onCaret{0, -1, -1, "comment"};
    Editor().SetInfo(EEM_AddBookmarkOnCaretLine, &onCaret, 0);
    EXPECT_EQ(2, onCaret.iLine);
    EXPECT_EQ("", onCaret.sText);
    EXPECT_EQ(1, query(EEM_IsBookmarkOnCaretLine, &iView));
    // Built after the request, since the handle is not known before.
    SEditorMarkerHandle caretMarker{0, onCaret.iHandle};
    EXPECT_EQ(1, query(EEM_IsMarkerOnCaretLine, &caretMarker));
    EXPECT_EQ(2, query(EEM_LineOfMarker, &caretMarker));

    SEditorBookmarkOnLine onLine{0, 4, -1};
    Editor().SetInfo(EEM_AddBookmarkOnLine, &onLine, 0);
    // Compares the whole mask, so marker 0 is there and no other marker is.
    EXPECT_EQ(1 << 0, Msg(0, SCI_MARKERGET, 4));
    SEditorMarkerHandle lineMarker{0, onLine.iHandle};
    EXPECT_EQ(0, query(EEM_IsMarkerOnCaretLine, &lineMarker));
    Msg(0, SCI_SETSEL, Msg(0, SCI_POSITIONFROMLINE, 5), Msg(0, SCI_POSITIONFROMLINE, 4));
    EXPECT_EQ(1, query(EEM_IsMarkerOnSelectionStart, &lineMarker));

    // Going to a bookmark selects its whole line.
    m_relay.Reset();
    Editor().SetInfo(EEM_GoToBookmark, &lineMarker, 0);
    EXPECT_EQ(1u, m_relay.Count(RecordingAppController::Editor, 2));
    EXPECT_EQ(Msg(0, SCI_POSITIONFROMLINE, 4), Msg(0, SCI_GETCURRENTPOS));
    EXPECT_EQ(Msg(0, SCI_POSITIONFROMLINE, 5), Msg(0, SCI_GETANCHOR));

    Msg(0, SCI_GOTOLINE, 2);
    SEditorView view{0};
    Editor().SetInfo(EEM_DeleteBookmarkOnCaretLine, &view, 0);
    EXPECT_EQ(0, query(EEM_IsBookmarkOnCaretLine, &iView));
    EXPECT_EQ(-1, query(EEM_LineOfMarker, &caretMarker)) << "a deleted marker";
    SEditorLine line{0, 4};
    Editor().SetInfo(EEM_DeleteBookmarkOnLine, &line, 0);
    EXPECT_EQ(0, Msg(0, SCI_MARKERGET, 4));

    int iBlockHandle = -1;
    // The last argument is the line, and the handle comes back through the pointer. The deletion
    // below needs the line alone.
    Editor().SetInfo(EEM_AddBlockMarker, &iBlockHandle, 2);
    EXPECT_NE(-1, iBlockHandle);
    EXPECT_EQ(1, query(EEM_IsBlockMarkerOnCaretLine, &iView));
    Editor().SetInfo(EEM_DeleteBlockMarker, nullptr, 2);
    EXPECT_EQ(0, query(EEM_IsBlockMarkerOnCaretLine, &iView));

    Editor().SetInfo(EEM_Colourise, nullptr, 0);
    EXPECT_EQ(Msg(0, SCI_GETLENGTH), static_cast<long>(View(0).GetEndStyled()));

    // Text of the helper manager goes in at the caret; the caret moves by the offset.
    Msg(0, SCI_GOTOPOS, 0);
    Editor().SetInfo(EEM_InsertTextAndSetPos, const_cast<char*>("<b></b>"), 3);
    EXPECT_EQ(0u, Text(0).find("<b></b>zero"));
    // Inserted at 0 with an offset of 3, the text leaves the caret between the opening and the
    // closing tag.
    EXPECT_EQ(3, Msg(0, SCI_GETCURRENTPOS));
}

TEST_F(EditorViewsTest, UserFoldBlocksChangeLevelsOnlyWhenValid)
{
    ASSERT_TRUE(Editor().ClearContent(0));
    Msg(0, SCI_SETTEXT, 0, reinterpret_cast<long>(kLines));
    auto setLevels = [&](const std::vector<int>& vNumbers)
    {
        for (size_t i = 0; i < vNumbers.size(); ++i)
            Msg(0, SCI_SETFOLDLEVEL, static_cast<long>(i), vNumbers[i]);
    };
    // Reads the full values of the six lines with text, flags included, so a leftover header flag
    // shows as well.
    auto levels = [&]()
    {
        std::vector<long> vLevels;
        for (int i = 0; i < 6; ++i)
            vLevels.push_back(Msg(0, SCI_GETFOLDLEVEL, i));
        return vLevels;
    };
    const int B = SC_FOLDLEVELBASE;

    struct SInvalid
    {
        const char* pName;
        std::vector<int> vNumbers;
        int iStart;
        int iEnd;
    };
    const SInvalid aInvalid[] = {
        {"start after end", {B, B, B, B, B, B}, 3, 1},
        {"start equals end", {B, B, B, B, B, B}, 2, 2},
        {"end at another level", {B, B, B, B + 1, B, B}, 1, 3},
        {"a line inside lower", {B, B + 1, B, B + 1, B, B}, 1, 3},
        {"outside the document", {B, B, B, B, B, B}, 2, 40},
    };
    for (const SInvalid& c : aInvalid)
    {
        setLevels(c.vNumbers);
        const auto vBefore = levels();
        SBlockInfo block{c.iStart, c.iEnd, -1, -1, 0};
        Editor().SetInfo(EEM_FoldBlock, &block, 0);
        EXPECT_EQ(vBefore, levels()) << c.pName;
        // A refused block comes back with both lines at -1, which is how the caller learns of it.
        EXPECT_EQ(-1, block.iStartLine) << c.pName;
        EXPECT_EQ(-1, block.iEndLine) << c.pName;
    }

    setLevels({B, B, B + 1, B, B, B});
    const auto vBefore = levels();
    SBlockInfo block{1, 3, -1, -1, 0};
    Editor().SetInfo(EEM_FoldBlock, &block, 0);
    EXPECT_EQ((std::vector<long>{B, B | SC_FOLDLEVELHEADERFLAG, B + 2, B + 1, B, B}), levels());
    // Must undo exactly that, the header flag included. This block has no markers, its handles
    // being -1.
    Editor().SetInfo(EEM_UnfoldBlock, &block, 0);
    EXPECT_EQ(vBefore, levels());

    // From the selection, with a marker on its first and last line.
    Msg(0, SCI_SETSEL, Msg(0, SCI_POSITIONFROMLINE, 1), Msg(0, SCI_POSITIONFROMLINE, 3));
    SBlockInfo selected{-1, -1, -1, -1, 0};
    Editor().SetInfo(EEM_FoldSelection, &selected, 0);
    EXPECT_EQ(1, selected.iStartLine);
    EXPECT_EQ(3, selected.iEndLine);
    EXPECT_EQ(1, Msg(0, SCI_MARKERLINEFROMHANDLE, selected.iStartMarkerHandle));
    EXPECT_EQ(3, Msg(0, SCI_MARKERLINEFROMHANDLE, selected.iEndMarkerHandle));
    Editor().SetInfo(EEM_UnfoldBlock, &selected, 0);
    EXPECT_EQ(vBefore, levels());
    // Unfolding a block that has markers removes them too, so the handle no longer leads to a
    // line.
    EXPECT_EQ(-1, Msg(0, SCI_MARKERLINEFROMHANDLE, selected.iStartMarkerHandle));
}
