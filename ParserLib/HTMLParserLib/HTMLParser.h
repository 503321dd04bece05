#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One recognised start tag: its indented display text and the line of its "<".
struct STag
{
    std::string sTag;
    int32_t iLine;
};

struct SId
{
    std::string sId;
    int32_t iLine;
};

struct SClass
{
    std::string sClass;
    int32_t iLine;
};

struct SPresentTag
{
    std::string sTag;
    int32_t iLine;
};

// The attribute inserted by the rewrite (name="number") and its line.
struct SCustomId
{
    std::string sCustomId;
    int32_t iLine;
};

// The kind of document a doctype declares.
enum EDoc : int32_t
{
    EDoc_None = -1,
    EDoc_Transitional = 0,
    EDoc_Strict = 1,
    EDoc_Frameset = 2,
    EDoc_Loose = 3,
    EDoc_Html = 4,
    EDoc_Xhtml = 5,
};

// What a page has its browser fetch as it loads, as its markup says it:
// style sheets, scripts and other resources by their written addresses, and
// where its inline scripts and style blocks lie in its text.
enum EPageReference : int32_t
{
    EPR_StyleSheet = 0,
    EPR_Script = 1,
    EPR_Other = 2,
};

struct SPageReference
{
    EPageReference eKind;
    std::string sAddress;
};

struct SPageReferences
{
    // The address of the page's first base element, when it has one.
    bool bHasBase = false;
    std::string sBase;
    std::vector<SPageReference> vReferences;
    // Offsets [first, last) of the bodies of the scripts without a source
    // and of the style blocks.
    std::vector<std::pair<size_t, size_t>> vInlineScripts;
    std::vector<std::pair<size_t, size_t>> vInlineStyles;
};

// Single-pass scanner of HTML text. It records per file key the recognised
// tags, ids, classes, present tags and doctype, rewrites pages with numbered
// attributes and maps carets in a page to tags, ids and classes.
// Pages are only ever read through const references: they can be megabytes.
class HTMLParser
{
public:
    HTMLParser();
    ~HTMLParser();

    bool Init();
    bool RegisterCallback();

    bool Parse(const std::string& sFileKey, const std::string& sText);

    bool GetHTMLTagsByFile(const std::string& sFileKey, std::vector<STag>& vTags);
    bool GetHTMLIdsByFile(const std::string& sFileKey, std::vector<std::string>& vIds);
    bool GetHTMLClassesByFile(const std::string& sFileKey, std::vector<std::string>& vClasses);
    bool GetPresentHTMLTagsByFile(const std::string& sFileKey, std::vector<std::string>& vTags);
    bool GetCustomIdsByFile(const std::string& sFileKey, std::vector<SCustomId>& vIds);
    bool GetDoctypeByFile(const std::string& sFileKey, EDoc& eDoc);

    // Rewrite: every recognised start tag but the doctype gets ` name="N"`.
    bool SetCustomIdsByStrHtml(const std::string& sFileKey, std::string& sHtml, const std::string& sAttributeName);
    // The same rewrite of a page read where it lies into sOutput, keeping
    // for each marked element only its line, in the order of its number:
    // a page of a million elements would otherwise keep a record for each.
    bool MarkElements(const std::string& sHtml, const std::string& sAttributeName, std::string& sOutput,
                      std::vector<int32_t>& vLines);
    // The most bytes that rewrite can write.
    static size_t MarkedSizeBound(const std::string& sHtml, const std::string& sAttributeName);

    bool GetHTMLTagByCustomID(const std::string& sText, const std::string& sId, std::string& sTag);
    std::string GetTagWithId(const std::string& sText, const std::string& sId);

    bool GetHTMLTagClicked(const std::string& sText, int iLine, int iPosition, int iColumn, std::string& sTag,
                           int& iCount);
    bool GetIdClassCalled(const std::string& sText, int iLine, int iPosition, int iColumn, std::string& sName,
                          bool& bIsClass);

    // The cut steps of the lookups answer offsets into the caller's text
    // instead of cutting it.
    // Offset of the first byte after the first iLines lines.
    static size_t RemoveUnneededLines(const std::string& sText, int iLines);
    // End of the line that starts at uStart (its newline, or the text's end).
    static size_t RemoveUnneededBeyondLines(const std::string& sText, size_t uStart);
    // The text with the comments that open at or before the position cut out
    // (sCut holds it when something was cut); the position moves back as much.
    static const std::string& RemoveComments(const std::string& sText, int64_t& iPosition, std::string& sCut);

    std::string ParseForTag(const std::string& sText, size_t uStart, int iColumn);
    int ParseForTotalTags(const std::string& sText, const std::string& sTag, int iPosition);
    static std::string ParseForIdClass(std::string_view sLine, int iColumn, bool& bIsClass);

    // One pass over a page, comments and the bodies of raw-text elements
    // skipped: the addresses it fetches and its inline scripts and styles.
    static void GetPageReferences(std::string_view sText, SPageReferences& references);

    static void RemoveEmptySpaces(std::string& s);
    static std::string UpToLow(const std::string& s);

private:
    void ResetScan();
    void TreatFile(const std::string& sText, bool bRewrite);
    void TreatTagStart(const std::string& sText, size_t& uPosition, bool bRewrite);
    bool CheckStartReservedKeywords(const std::string& sText, size_t& uPosition, bool bRewrite);
    bool CheckEndReservedKeywords(const std::string& sText, size_t& uPosition, bool bFlag);
    bool Cascade(std::string_view sAfter, bool bStartTag, bool& bReached3c) const;
    void Apply3cEffects(std::string_view sPrefix, bool bStartTag);
    bool AdmitTag(const std::string& sText, size_t uPosition);
    size_t FindGt(const std::string& sText, size_t uFrom);
    bool GetEncapsulatedTag(const std::string& sText, size_t& uPosition, bool bRewrite, bool bStartTag);
    void WriteRewrittenTag(const std::string& sText, size_t uPosition, size_t uGt, bool bStartTag);
    void FlushOutput(const std::string& sText, size_t uUpTo);
    void GetIdsFromTag(const std::string& sNoBlanks);
    void GetClassesFromTag(const std::string& sNoBlanks);
    void GetPresentHTMLTag();
    void TreatDoctype(const std::string& sTagText);

    static bool Check6cReservedKeywords(std::string_view sPrefix);
    static bool Check5cReservedKeywords(std::string_view sPrefix);
    static bool Check4cReservedKeywords(std::string_view sPrefix);
    static bool Check3cReservedKeywords(std::string_view sPrefix, bool bStartTag);
    static bool Check2cReservedKeywords(std::string_view sPrefix);
    static bool Check1cReservedKeywords(std::string_view sPrefix);

    bool m_bInit;
    bool m_bInComment;
    size_t m_uLastFound;
    std::map<std::string, std::vector<STag>> m_mTags;
    std::map<std::string, std::vector<SId>> m_mIds;
    std::map<std::string, std::vector<SClass>> m_mClasses;
    std::map<std::string, std::vector<SPresentTag>> m_mPresentTags;
    std::map<std::string, std::vector<SCustomId>> m_mCustomIds;
    std::map<std::string, EDoc> m_mDoctypes;
    std::vector<STag> m_vTags;
    std::vector<SId> m_vIds;
    std::vector<SClass> m_vClasses;
    std::vector<SPresentTag> m_vPresentTags;
    std::vector<int32_t> m_vCustomIdLines;
    // Each parser numbers its own rewrite, so pages can be marked on several threads.
    int32_t m_iNextCustomId = 1;
    int32_t m_iLine;
    std::string m_sCurrentTag;
    std::string m_sNoBlanks;
    std::string m_sCustomIdName;
    int32_t m_iLevel;
    int32_t m_iHeadLevel;
    int32_t m_iBodyLevel;
    EDoc m_eDoc;
    std::string m_sOutput;
    bool m_bCaretBetweenTags;

    // Per scan: remembered ">" searches, the end of the recognised tags seen
    // so far, the bytes recorded for tags inside them and the rewrite's
    // first byte not yet copied.
    size_t m_uNoGtFrom;
    size_t m_uGtFrom;
    size_t m_uGtAt;
    size_t m_uCoverEnd;
    size_t m_uInnerBytes;
    size_t m_uInnerLimit;
    size_t m_uCopyFrom;
    // Records of the scan so far; those past them are an earlier scan's.
    size_t m_uTagsUsed;
    size_t m_uIdsUsed;
    size_t m_uClassesUsed;
    size_t m_uPresentTagsUsed;
};
