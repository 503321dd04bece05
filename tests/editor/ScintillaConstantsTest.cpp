// The core's copy of the component's numbers against wx's, and the message
// numbers, which wx does not name, against the control's own methods.
#include "EditorViewsFixture.h"
#include "ScintillaConstants.h"

#include <gtest/gtest.h>
#include <wx/stc/stc.h>

#include <functional>

namespace
{
// Scintilla's Sci_TextRange, which wx does not declare.
struct STextRange
{
    // The control reads this struct through its address, so the order and the types of the fields
    // must stay as Scintilla lays them out. This is the first position to copy.
    long lMin;
    // The position after the last one copied: 0 and 2 give the two characters at 0 and 1.
    long lMax;
    // Buffer of the caller. Scintilla ends the text with a null, so it needs lMax - lMin + 1
    // bytes, which is 3 for the range 0 to 2.
    char* pText;
};
} // namespace

// Compares plain constants and needs no control, hence no fixture. A number that differed from
// wx's would still compile, and the core would then ask the component for something else.
TEST(ScintillaConstantsTest, AgreeWithWx)
{
    // One constant under both its names. The type is local because the macro below is its only
    // user.
    struct SPair
    {
        const char* pName;
        // Both values are held as long, so constants declared in different ways are compared in
        // one type.
        long lOurs;
        long lWx;
    };
// Writes the name once and gets the text and the value from it. The # operator takes the argument
// as it is written, before any expansion, so a failure prints the name of the constant and not its
// number. The casts make the conversion to long explicit, as braces do not allow a narrowing one.
// The macro is undefined right after the table.
#define LW_PAIR(ours, wx) {#ours, static_cast<long>(ours), static_cast<long>(wx)}
    // Both names are written out in each pair, because wx does not derive its names by one rule:
    // SCI_UNDO is wxSTC_CMD_UNDO, SCK_DELETE is wxSTC_KEY_DELETE, SCMOD_CTRL is wxSTC_KEYMOD_CTRL
    // and SCVS_RECTANGULARSELECTION is wxSTC_VS_RECTANGULARSELECTION. A constant added to the
    // core's header is not compared until it has a line here. The array takes its size from the
    // lines.
    const SPair aPairs[] = {
        LW_PAIR(SCI_REDO, wxSTC_CMD_REDO),
        LW_PAIR(SCI_SELECTALL, wxSTC_CMD_SELECTALL),
        LW_PAIR(SCI_UNDO, wxSTC_CMD_UNDO),
        LW_PAIR(SCI_CUT, wxSTC_CMD_CUT),
        LW_PAIR(SCI_COPY, wxSTC_CMD_COPY),
        LW_PAIR(SCI_PASTE, wxSTC_CMD_PASTE),
        LW_PAIR(STYLE_BRACELIGHT, wxSTC_STYLE_BRACELIGHT),
        LW_PAIR(STYLE_BRACEBAD, wxSTC_STYLE_BRACEBAD),
        LW_PAIR(SCFIND_MATCHCASE, wxSTC_FIND_MATCHCASE),
        LW_PAIR(SCFIND_WORDSTART, wxSTC_FIND_WORDSTART),
        LW_PAIR(SC_SEL_RECTANGLE, wxSTC_SEL_RECTANGLE),
        LW_PAIR(SC_EOL_CRLF, wxSTC_EOL_CRLF),
        LW_PAIR(SC_EOL_CR, wxSTC_EOL_CR),
        LW_PAIR(SC_EOL_LF, wxSTC_EOL_LF),
        LW_PAIR(SCK_DELETE, wxSTC_KEY_DELETE),
        LW_PAIR(STYLE_DEFAULT, wxSTC_STYLE_DEFAULT),
        LW_PAIR(STYLE_LINENUMBER, wxSTC_STYLE_LINENUMBER),
        LW_PAIR(STYLE_INDENTGUIDE, wxSTC_STYLE_INDENTGUIDE),
        LW_PAIR(STYLE_MAX, wxSTC_STYLE_MAX),
        LW_PAIR(SC_MARK_CIRCLE, wxSTC_MARK_CIRCLE),
        LW_PAIR(SC_MARK_EMPTY, wxSTC_MARK_EMPTY),
        LW_PAIR(SC_MARK_VLINE, wxSTC_MARK_VLINE),
        LW_PAIR(SC_MARK_LCORNER, wxSTC_MARK_LCORNER),
        LW_PAIR(SC_MARK_TCORNER, wxSTC_MARK_TCORNER),
        LW_PAIR(SC_MARK_BOXPLUS, wxSTC_MARK_BOXPLUS),
        LW_PAIR(SC_MARK_BOXPLUSCONNECTED, wxSTC_MARK_BOXPLUSCONNECTED),
        LW_PAIR(SC_MARK_BOXMINUS, wxSTC_MARK_BOXMINUS),
        LW_PAIR(SC_MARK_BOXMINUSCONNECTED, wxSTC_MARK_BOXMINUSCONNECTED),
        LW_PAIR(SC_MARK_BACKGROUND, wxSTC_MARK_BACKGROUND),
        LW_PAIR(SC_MARKNUM_FOLDEREND, wxSTC_MARKNUM_FOLDEREND),
        LW_PAIR(SC_MARKNUM_FOLDEROPENMID, wxSTC_MARKNUM_FOLDEROPENMID),
        LW_PAIR(SC_MARKNUM_FOLDERMIDTAIL, wxSTC_MARKNUM_FOLDERMIDTAIL),
        LW_PAIR(SC_MARKNUM_FOLDERTAIL, wxSTC_MARKNUM_FOLDERTAIL),
        LW_PAIR(SC_MARKNUM_FOLDERSUB, wxSTC_MARKNUM_FOLDERSUB),
        LW_PAIR(SC_MARKNUM_FOLDER, wxSTC_MARKNUM_FOLDER),
        LW_PAIR(SC_MARKNUM_FOLDEROPEN, wxSTC_MARKNUM_FOLDEROPEN),
        LW_PAIR(SC_MASK_FOLDERS, wxSTC_MASK_FOLDERS),
        LW_PAIR(SC_MARGIN_SYMBOL, wxSTC_MARGIN_SYMBOL),
        LW_PAIR(SC_MARGIN_NUMBER, wxSTC_MARGIN_NUMBER),
        LW_PAIR(SC_FOLDLEVELBASE, wxSTC_FOLDLEVELBASE),
        LW_PAIR(SC_FOLDLEVELWHITEFLAG, wxSTC_FOLDLEVELWHITEFLAG),
        LW_PAIR(SC_FOLDLEVELHEADERFLAG, wxSTC_FOLDLEVELHEADERFLAG),
        LW_PAIR(SC_FOLDLEVELNUMBERMASK, wxSTC_FOLDLEVELNUMBERMASK),
        LW_PAIR(SC_MOD_INSERTTEXT, wxSTC_MOD_INSERTTEXT),
        LW_PAIR(SC_MOD_DELETETEXT, wxSTC_MOD_DELETETEXT),
        LW_PAIR(SC_CP_UTF8, wxSTC_CP_UTF8),
        LW_PAIR(SC_CACHE_PAGE, wxSTC_CACHE_PAGE),
        LW_PAIR(SC_IDLESTYLING_TOVISIBLE, wxSTC_IDLESTYLING_TOVISIBLE),
        LW_PAIR(SC_WRAP_WORD, wxSTC_WRAP_WORD),
        LW_PAIR(EDGE_LINE, wxSTC_EDGE_LINE),
        LW_PAIR(SCVS_RECTANGULARSELECTION, wxSTC_VS_RECTANGULARSELECTION),
        LW_PAIR(VISIBLE_SLOP, wxSTC_VISIBLE_SLOP),
        LW_PAIR(VISIBLE_STRICT, wxSTC_VISIBLE_STRICT),
        LW_PAIR(CARET_SLOP, wxSTC_CARET_SLOP),
        LW_PAIR(CARET_STRICT, wxSTC_CARET_STRICT),
        LW_PAIR(CARET_EVEN, wxSTC_CARET_EVEN),
        LW_PAIR(INDIC_PLAIN, wxSTC_INDIC_PLAIN),
        LW_PAIR(INDIC_HIDDEN, wxSTC_INDIC_HIDDEN),
        LW_PAIR(SCMOD_NORM, wxSTC_KEYMOD_NORM),
        LW_PAIR(SCMOD_SHIFT, wxSTC_KEYMOD_SHIFT),
        LW_PAIR(SCMOD_CTRL, wxSTC_KEYMOD_CTRL),
        LW_PAIR(SCMOD_ALT, wxSTC_KEYMOD_ALT),
        LW_PAIR(SCLEX_CONTAINER, wxSTC_LEX_CONTAINER),
        LW_PAIR(SCLEX_NULL, wxSTC_LEX_NULL),
        LW_PAIR(SCLEX_PYTHON, wxSTC_LEX_PYTHON),
        LW_PAIR(SCLEX_CPP, wxSTC_LEX_CPP),
        LW_PAIR(SCLEX_HTML, wxSTC_LEX_HTML),
        LW_PAIR(SCLEX_XML, wxSTC_LEX_XML),
        LW_PAIR(SCLEX_PERL, wxSTC_LEX_PERL),
        LW_PAIR(SCLEX_RUBY, wxSTC_LEX_RUBY),
        LW_PAIR(SCLEX_CSS, wxSTC_LEX_CSS),
        LW_PAIR(SCLEX_PHPSCRIPT, wxSTC_LEX_PHPSCRIPT),
        LW_PAIR(SCLEX_JSON, wxSTC_LEX_JSON),
    };
#undef LW_PAIR
    // An expectation and not an assertion, so one run names each pair that differs.
    for (const SPair& pair : aPairs)
        EXPECT_EQ(pair.lWx, pair.lOurs) << pair.pName;
}

// Each message our header names, sent by number and read back through the
// control's own method (or the reverse), so a wrong number shows.
TEST_F(EditorViewsTest, MessageNumbersReachTheirOperations)
{
    // All checks work on this one control and nothing is reset between them, so the state an entry
    // leaves behind is the starting point of the next. Moving, removing or inserting an entry can
    // therefore break others further down.
    wxStyledTextCtrl& v = View(0);
    v.SetText("line one\nline two\nline three\n");
    // A name and a test that runs later. The lambdas are stored when the table is built and run in
    // the loop at the end, in table order, which the entries depend on.
    struct SCheck
    {
        // The message names without their SCI_ prefix, printed when the check fails.
        const char* pName;
        std::function<bool()> fnCheck;
    };
    // Sends to view 0, with 0 for an argument left out. Strings and structs travel as addresses
    // cast to long. The meaning of the two numbers depends on the message: for GETTEXT the 5
    // counts the closing null, so the buffer gets the four letters of "line", while for APPENDTEXT
    // and ADDTEXT the 1 is the number of bytes to take from the string.
    auto msg = [&](int iMessage, long w = 0, long l = 0) { return Msg(0, iMessage, w, l); };
    // Values that look odd: colours are packed with red in the lowest byte, so 0x010203 is
    // wxColour(3, 2, 1). Marker 3 shows in the mask as 1 << 3, which is 8. Level 0x2400 is the
    // header flag 0x2000 plus the base 0x400, set under the container lexer so that no lexer
    // overwrites it. Entries that would disturb later ones put their setting back: read-only would
    // block the later edits, and without undo collection there would be nothing to undo. Each
    // added document reference is released again, which keeps the count balanced.
    const SCheck aChecks[] = {
        {"SETTABWIDTH/GETTABWIDTH", [&] { msg(SCI_SETTABWIDTH, 5); return v.GetTabWidth() == 5 && msg(SCI_GETTABWIDTH) == 5; }},
        {"SETINDENT", [&] { msg(SCI_SETINDENT, 6); return v.GetIndent() == 6 && msg(SCI_GETINDENT) == 6; }},
        {"SETUSETABS", [&] { msg(SCI_SETUSETABS, 0); return !v.GetUseTabs() && msg(SCI_GETUSETABS) == 0; }},
        {"SETTABINDENTS", [&] { msg(SCI_SETTABINDENTS, 1); return v.GetTabIndents() && msg(SCI_GETTABINDENTS) == 1; }},
        {"SETBACKSPACEUNINDENTS",
         [&] { msg(SCI_SETBACKSPACEUNINDENTS, 1); return v.GetBackSpaceUnIndents() && msg(SCI_GETBACKSPACEUNINDENTS) == 1; }},
        {"SETMULTIPLESELECTION",
         [&] { msg(SCI_SETMULTIPLESELECTION, 1); return v.GetMultipleSelection() && msg(SCI_GETMULTIPLESELECTION) == 1; }},
        {"SETADDITIONALSELECTIONTYPING",
         [&] { msg(SCI_SETADDITIONALSELECTIONTYPING, 1); return v.GetAdditionalSelectionTyping() && msg(SCI_GETADDITIONALSELECTIONTYPING) == 1; }},
        {"SETMULTIPASTE", [&] { msg(SCI_SETMULTIPASTE, 1); return v.GetMultiPaste() == 1 && msg(SCI_GETMULTIPASTE) == 1; }},
        {"SETVIRTUALSPACEOPTIONS",
         [&] { msg(SCI_SETVIRTUALSPACEOPTIONS, 1); return v.GetVirtualSpaceOptions() == 1 && msg(SCI_GETVIRTUALSPACEOPTIONS) == 1; }},
        {"SETMARGINTYPEN", [&] { msg(SCI_SETMARGINTYPEN, 1, 1); return v.GetMarginType(1) == 1 && msg(SCI_GETMARGINTYPEN, 1) == 1; }},
        {"SETMARGINWIDTHN", [&] { msg(SCI_SETMARGINWIDTHN, 1, 21); return v.GetMarginWidth(1) == 21 && msg(SCI_GETMARGINWIDTHN, 1) == 21; }},
        {"SETMARGINMASKN", [&] { msg(SCI_SETMARGINMASKN, 1, 5); return v.GetMarginMask(1) == 5 && msg(SCI_GETMARGINMASKN, 1) == 5; }},
        {"SETMARGINSENSITIVEN",
         [&] { msg(SCI_SETMARGINSENSITIVEN, 1, 1); return v.GetMarginSensitive(1) && msg(SCI_GETMARGINSENSITIVEN, 1) == 1; }},
        {"SETEDGECOLUMN", [&] { msg(SCI_SETEDGECOLUMN, 77); return v.GetEdgeColumn() == 77 && msg(SCI_GETEDGECOLUMN) == 77; }},
        {"SETEDGEMODE", [&] { msg(SCI_SETEDGEMODE, 1); return v.GetEdgeMode() == 1 && msg(SCI_GETEDGEMODE) == 1; }},
        {"SETLAYOUTCACHE", [&] { msg(SCI_SETLAYOUTCACHE, 2); return v.GetLayoutCache() == 2 && msg(SCI_GETLAYOUTCACHE) == 2; }},
        {"SETIDLESTYLING", [&] { msg(SCI_SETIDLESTYLING, 1); return v.GetIdleStyling() == 1 && msg(SCI_GETIDLESTYLING) == 1; }},
        {"SETLINESTATE/GETLINESTATE", [&] { msg(SCI_SETLINESTATE, 2, 9); return v.GetLineState(2) == 9 && msg(SCI_GETLINESTATE, 2) == 9; }},
        {"LINESONSCREEN", [&] { return msg(SCI_LINESONSCREEN) == v.LinesOnScreen(); }},
        {"DOCLINEFROMVISIBLE", [&] { v.HideLines(1, 1); bool b = msg(SCI_DOCLINEFROMVISIBLE, 1) == 2 && v.DocLineFromVisible(1) == 2; v.ShowLines(1, 1); return b; }},
        {"SETBUFFEREDDRAW", [&] { msg(SCI_SETBUFFEREDDRAW, 0); return !v.GetBufferedDraw() && msg(SCI_GETBUFFEREDDRAW) == 0; }},
        {"SETMOUSEDWELLTIME", [&] { msg(SCI_SETMOUSEDWELLTIME, 900); return v.GetMouseDwellTime() == 900 && msg(SCI_GETMOUSEDWELLTIME) == 900; }},
        {"SETSCROLLWIDTHTRACKING",
         [&] { msg(SCI_SETSCROLLWIDTHTRACKING, 1); return v.GetScrollWidthTracking() && msg(SCI_GETSCROLLWIDTHTRACKING) == 1; }},
        {"SETSCROLLWIDTH", [&] { msg(SCI_SETSCROLLWIDTH, 333); return v.GetScrollWidth() == 333 && msg(SCI_GETSCROLLWIDTH) == 333; }},
        {"SETVIEWWS", [&] { msg(SCI_SETVIEWWS, 1); return v.GetViewWhiteSpace() == 1 && msg(SCI_GETVIEWWS) == 1; }},
        {"SETVIEWEOL", [&] { msg(SCI_SETVIEWEOL, 1); return v.GetViewEOL() && msg(SCI_GETVIEWEOL) == 1; }},
        {"SETINDENTATIONGUIDES",
         [&] { msg(SCI_SETINDENTATIONGUIDES, 1); return v.GetIndentationGuides() == 1 && msg(SCI_GETINDENTATIONGUIDES) == 1; }},
        {"SETOVERTYPE", [&] { msg(SCI_SETOVERTYPE, 1); bool b = v.GetOvertype() && msg(SCI_GETOVERTYPE) == 1; msg(SCI_SETOVERTYPE, 0); return b; }},
        {"SETWRAPMODE", [&] { msg(SCI_SETWRAPMODE, 1); return v.GetWrapMode() == 1 && msg(SCI_GETWRAPMODE) == 1; }},
        {"SETHSCROLLBAR", [&] { msg(SCI_SETHSCROLLBAR, 0); return !v.GetUseHorizontalScrollBar() && msg(SCI_GETHSCROLLBAR) == 0; }},
        {"SETCODEPAGE", [&] { msg(SCI_SETCODEPAGE, 65001); return v.GetCodePage() == 65001 && msg(SCI_GETCODEPAGE) == 65001; }},
        {"SETREADONLY", [&] { msg(SCI_SETREADONLY, 1); bool b = v.GetReadOnly() && msg(SCI_GETREADONLY) == 1; msg(SCI_SETREADONLY, 0); return b; }},
        {"SETUNDOCOLLECTION", [&] { msg(SCI_SETUNDOCOLLECTION, 0); bool b = !v.GetUndoCollection() && msg(SCI_GETUNDOCOLLECTION) == 0; msg(SCI_SETUNDOCOLLECTION, 1); return b; }},
        {"SETLEXER", [&] { msg(SCI_SETLEXER, SCLEX_CSS); return v.GetLexer() == SCLEX_CSS && msg(SCI_GETLEXER) == SCLEX_CSS; }},
        {"SETPROPERTY", [&] { msg(SCI_SETPROPERTY, reinterpret_cast<long>("fold"), reinterpret_cast<long>("1")); return v.GetProperty("fold") == "1"; }},
        {"SETKEYWORDS", [&] { return msg(SCI_SETKEYWORDS, 0, reinterpret_cast<long>("a b")) == 0; }},
        {"STYLESETFORE", [&] { msg(SCI_STYLESETFORE, 5, 0x010203); return msg(SCI_STYLEGETFORE, 5) == 0x010203 && v.StyleGetForeground(5) == wxColour(3, 2, 1); }},
        {"STYLESETBACK", [&] { msg(SCI_STYLESETBACK, 5, 0x040506); return msg(SCI_STYLEGETBACK, 5) == 0x040506 && v.StyleGetBackground(5) == wxColour(6, 5, 4); }},
        {"STYLESETBOLD", [&] { msg(SCI_STYLESETBOLD, 5, 1); return v.StyleGetBold(5) && msg(SCI_STYLEGETBOLD, 5) == 1; }},
        {"STYLESETITALIC", [&] { msg(SCI_STYLESETITALIC, 5, 1); return v.StyleGetItalic(5) && msg(SCI_STYLEGETITALIC, 5) == 1; }},
        {"STYLESETUNDERLINE", [&] { msg(SCI_STYLESETUNDERLINE, 5, 1); return v.StyleGetUnderline(5) && msg(SCI_STYLEGETUNDERLINE, 5) == 1; }},
        {"STYLESETSIZE", [&] { msg(SCI_STYLESETSIZE, 5, 13); return v.StyleGetSize(5) == 13 && msg(SCI_STYLEGETSIZE, 5) == 13; }},
        {"STYLESETFONT", [&] { msg(SCI_STYLESETFONT, 5, reinterpret_cast<long>("Serif")); return v.StyleGetFaceName(5) == "Serif"; }},
        {"STYLESETHOTSPOT", [&] { msg(SCI_STYLESETHOTSPOT, 5, 1); return v.StyleGetHotSpot(5) && msg(SCI_STYLEGETHOTSPOT, 5) == 1; }},
        {"STYLECLEARALL", [&] { msg(SCI_STYLECLEARALL); return !v.StyleGetBold(5); }},
        {"MARKERDEFINE", [&] { msg(SCI_MARKERDEFINE, 3, SC_MARK_BOXPLUS); return v.GetMarkerSymbolDefined(3) == SC_MARK_BOXPLUS && msg(SCI_MARKERSYMBOLDEFINED, 3) == SC_MARK_BOXPLUS; }},
        {"MARKERADD/GET/LINEFROMHANDLE",
         [&] { long h = msg(SCI_MARKERADD, 1, 3); return v.MarkerGet(1) == 8 && msg(SCI_MARKERGET, 1) == 8 && msg(SCI_MARKERLINEFROMHANDLE, h) == 1 && v.MarkerLineFromHandle(static_cast<int>(h)) == 1; }},
        {"MARKERDELETE", [&] { msg(SCI_MARKERDELETE, 1, 3); return v.MarkerGet(1) == 0; }},
        {"MARKERDELETEHANDLE", [&] { long h = v.MarkerAdd(2, 3); msg(SCI_MARKERDELETEHANDLE, h); return v.MarkerGet(2) == 0; }},
        {"SETFOLDLEVEL", [&] { v.SetLexer(SCLEX_CONTAINER); msg(SCI_SETFOLDLEVEL, 0, 0x2400); return v.GetFoldLevel(0) == 0x2400 && msg(SCI_GETFOLDLEVEL, 0) == 0x2400; }},
        {"GETLASTCHILD", [&] { v.SetFoldLevel(1, 0x401); v.SetFoldLevel(2, 0x400); return msg(SCI_GETLASTCHILD, 0, -1) == v.GetLastChild(0, -1); }},
        {"SETFOLDEXPANDED", [&] { msg(SCI_SETFOLDEXPANDED, 0, 0); return !v.GetFoldExpanded(0) && msg(SCI_GETFOLDEXPANDED, 0) == 0; }},
        {"TOGGLEFOLD", [&] { msg(SCI_TOGGLEFOLD, 0); return v.GetFoldExpanded(0); }},
        {"HIDELINES", [&] { msg(SCI_HIDELINES, 1, 1); bool b = !v.GetLineVisible(1) && msg(SCI_GETLINEVISIBLE, 1) == 0; v.ShowLines(1, 1); return b; }},
        {"GETLINECOUNT", [&] { return msg(SCI_GETLINECOUNT) == v.GetLineCount(); }},
        {"GETLENGTH", [&] { return msg(SCI_GETLENGTH) == v.GetLength(); }},
        {"GETTEXT", [&] { char a[6] = {}; msg(SCI_GETTEXT, 5, reinterpret_cast<long>(a)); return std::string(a) == "line"; }},
        {"ALLOCATE", [&] { const wxString before = v.GetText(); msg(SCI_ALLOCATE, 1 << 20); return v.GetText() == before; }},
        {"GETCHARACTERPOINTER", [&] { return std::string(reinterpret_cast<const char*>(msg(SCI_GETCHARACTERPOINTER)), 4) == "line"; }},
        {"GOTOPOS/GETCURRENTPOS", [&] { msg(SCI_GOTOPOS, 3); return v.GetCurrentPos() == 3 && msg(SCI_GETCURRENTPOS) == 3; }},
        {"GOTOLINE", [&] { msg(SCI_GOTOLINE, 1); return v.GetCurrentLine() == 1; }},
        {"SETANCHOR", [&] { msg(SCI_SETANCHOR, 2); return v.GetAnchor() == 2 && msg(SCI_GETANCHOR) == 2; }},
        {"SETSEL/SELECTION", [&] { msg(SCI_SETSEL, 1, 4); return msg(SCI_GETSELECTIONSTART) == 1 && msg(SCI_GETSELECTIONEND) == 4; }},
        {"LINEFROMPOSITION", [&] { return msg(SCI_LINEFROMPOSITION, 10) == v.LineFromPosition(10); }},
        {"POSITIONFROMLINE", [&] { return msg(SCI_POSITIONFROMLINE, 2) == v.PositionFromLine(2); }},
        {"LINELENGTH", [&] { return msg(SCI_LINELENGTH, 1) == v.LineLength(1); }},
        {"POSITIONBEFORE/AFTER", [&] { return msg(SCI_POSITIONAFTER, 2) == 3 && msg(SCI_POSITIONBEFORE, 2) == 1; }},
        {"GETCHARAT/GETSTYLEAT", [&] { return msg(SCI_GETCHARAT, 0) == 'l' && msg(SCI_GETSTYLEAT, 0) == v.GetStyleAt(0); }},
        {"SETFIRSTVISIBLELINE", [&] { msg(SCI_SETFIRSTVISIBLELINE, 0); return v.GetFirstVisibleLine() == 0 && msg(SCI_GETFIRSTVISIBLELINE) == 0; }},
        {"VISIBLEFROMDOCLINE", [&] { return msg(SCI_VISIBLEFROMDOCLINE, 2) == v.VisibleFromDocLine(2); }},
        {"SETMODEVENTMASK/GETMODEVENTMASK", [&] { msg(SCI_SETMODEVENTMASK, 3); bool b = v.GetModEventMask() == 3 && msg(SCI_GETMODEVENTMASK) == 3; msg(SCI_SETMODEVENTMASK, wxSTC_MODEVENTMASKALL); return b; }},
        {"TEXTWIDTH", [&] { return msg(SCI_TEXTWIDTH, 32, reinterpret_cast<long>("abc")) == v.TextWidth(32, "abc"); }},
        {"GETDOCPOINTER/ADDREF/RELEASE",
         [&] { long d = msg(SCI_GETDOCPOINTER); msg(SCI_ADDREFDOCUMENT, 0, d); msg(SCI_RELEASEDOCUMENT, 0, d); return d == reinterpret_cast<long>(v.GetDocPointer()); }},
        {"SETTEXT/APPENDTEXT/INSERTTEXT/ADDTEXT",
         [&] { msg(SCI_SETTEXT, 0, reinterpret_cast<long>("b")); msg(SCI_APPENDTEXT, 1, reinterpret_cast<long>("c")); msg(SCI_INSERTTEXT, 0, reinterpret_cast<long>("a")); msg(SCI_GOTOPOS, 3); msg(SCI_ADDTEXT, 1, reinterpret_cast<long>("d")); return v.GetText() == "abcd"; }},
        {"UNDO/REDO/CANUNDO/CANREDO/BEGIN-ENDUNDOACTION",
         [&] { v.EmptyUndoBuffer(); msg(SCI_BEGINUNDOACTION); v.AppendText("x"); v.AppendText("y"); msg(SCI_ENDUNDOACTION); bool b = msg(SCI_CANUNDO) == 1; msg(SCI_UNDO); b = b && v.GetText() == "abcd" && msg(SCI_CANREDO) == 1; msg(SCI_REDO); b = b && v.GetText() == "abcdxy"; msg(SCI_EMPTYUNDOBUFFER); return b && !v.CanUndo(); }},
        {"SELECTALL", [&] { msg(SCI_SELECTALL); return v.GetSelectionEnd() == v.GetLength() && v.GetSelectionStart() == 0; }},
        {"GETTEXTRANGE", [&] { char a[3] = {}; STextRange r{0, 2, a}; msg(SCI_GETTEXTRANGE, 0, reinterpret_cast<long>(&r)); return std::string(a) == "ab"; }},
        {"SETFOCUS/GETFOCUS", [&] { msg(SCI_SETFOCUS, 1); return msg(SCI_GETFOCUS) == (v.GetSTCFocus() ? 1 : 0); }},
        {"COLOURISE", [&] { v.SetLexer(SCLEX_NULL); msg(SCI_COLOURISE, 0, -1); return v.GetEndStyled() == v.GetLength(); }},
        {"SETCARETFORE", [&] { msg(SCI_SETCARETFORE, 0x0000FF); return v.GetCaretForeground() == wxColour(255, 0, 0); }},
        {"INDICSETSTYLE", [&] { msg(SCI_INDICSETSTYLE, 0, 2); return v.IndicatorGetStyle(0) == 2; }},
        {"INDICSETFORE", [&] { msg(SCI_INDICSETFORE, 0, 0x00FF00); return v.IndicatorGetForeground(0) == wxColour(0, 255, 0); }},
        {"SETHOTSPOTACTIVEUNDERLINE", [&] { msg(SCI_SETHOTSPOTACTIVEUNDERLINE, 0); return !v.GetHotspotActiveUnderline(); }},
        {"GETPROPERTY", [&] { char a[4] = {}; msg(SCI_GETPROPERTY, reinterpret_cast<long>("fold"), reinterpret_cast<long>(a)); return std::string(a) == "1"; }},
    };
    // Goes on after a failure, so one run shows each message that fails. As the entries build on
    // each other, one wrong number can fail several of them; the first name printed is the one to
    // look at. In the undo entry, for example, "x" and "y" are appended as one action, so a single
    // undo must give "abcd" and a redo "abcdxy". If the SETTEXT entry before it had failed, these
    // comparisons would fail too.
    for (const SCheck& check : aChecks)
        EXPECT_TRUE(check.fnCheck()) << check.pName;
}
