/*
 * Scans HTML text in one pass, stopping at newlines, "<" and ">", and recognises a tag by looking
 * up the first bytes after its "<" in prefix tables. Parse and MarkElements both drive TreatFile:
 * Parse files the records it gathers under a key for the getters, while MarkElements writes a copy
 * with numbered attributes. Both fail until Init has run. Scan state lives in members and is reset
 * around each scan, so one object can run only one scan at a time. The caret and id lookups read
 * the text handed to them and use none of the stored records.
 */
#include "HTMLParser.h"

#include "ByteSet.h"
#include "TextSearch.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
const size_t npos = std::string::npos;

// A tag recorded inside the text of an earlier tag counts against this many
// times the page's length; past it such tags are passed over.
const size_t kInnerTagFactor = 16;
// GetTagWithId searches for this fixed name, so it finds elements of a marked page only when the
// page was marked with this attribute name.
const char* const kCustomIdLookupName = "qbId";

// Entries are the first bytes of tag names and are compared case-sensitively, so "<DIV>" hits no
// table. All entries of one table must have the same length, because a lookup passes exactly that
// many bytes.
const char* const a5cHTMLTags[] = {"basef", "heade"};
const char* const a4cHTMLTags[] = {"colg", "figc", "figu", "head", "meta", "mete", "opti", "stri"};
const char* const a3cHTMLTags[] = {
    "!DO", "!Do", "!do", "abb", "acc", "add", "app", "are", "art", "asi", "aud", "bas", "bdo", "big",
    "blo", "bod", "but", "can", "cap", "cen", "cit", "cod", "col", "com", "dat", "del", "det", "dfn",
    "dir", "div", "emb", "fie", "fon", "foo", "for", "fra", "htm", "ifr", "img", "inp", "ins", "isi",
    "hgr", "kbd", "key", "lab", "leg", "lin", "map", "mar", "men", "nav", "nof", "nos", "obj", "out",
    "opt", "par", "pre", "pro", "sam", "scr", "sec", "sel", "sma", "sou", "spa", "str", "sty", "sub",
    "sum", "sup", "tab", "tbo", "tex", "tfo", "the", "rub", "tim", "tit", "var", "vid", "wbr"};
const char* const a2cHTMLTags[] = {"br", "dd", "dl", "dt", "em", "hr", "li", "ol", "rp", "rt", "td",
                                   "th", "tr", "tt", "ul", "h1", "h2", "h3", "h4", "h5", "h6", "h7"};
// A single letter accepts every name that begins with it: "<unknown>" is recognised through "u",
// while "<xyz>" is not recognised at all.
const char* const a1cHTMLTags[] = {"a", "b", "i", "p", "q", "s", "u"};

// A table of same-length tag prefixes, bucketed by first byte, each prefix
// packed into an integer: a lookup is a few integer compares.
class TagTable
{
public:
    template <size_t N>
    explicit TagTable(const char* const (&table)[N])
    {
        // The cast keeps bytes above 127 from becoming a negative index; Contains needs it too,
        // since page bytes can have any value.
        for (const char* entry : table)
            m_aByFirst[static_cast<unsigned char>(entry[0])].push_back(Key(entry, std::strlen(entry)));
    }
    // The prefix must not be empty, as its first byte picks the bucket. Cascade checks the length
    // before each lookup.
    bool Contains(std::string_view prefix) const
    {
        const std::vector<uint64_t>& bucket = m_aByFirst[static_cast<unsigned char>(prefix[0])];
        if (bucket.empty())
            return false;
        const uint64_t key = Key(prefix.data(), prefix.size());
        return std::find(bucket.begin(), bucket.end(), key) != bucket.end();
    }

private:
    static uint64_t Key(const char* p, size_t n)
    {
        // Starting from zero gives the unused bytes a fixed value, so equal prefixes give equal
        // keys. Only the first eight bytes take part; a longer entry would be compared by those
        // alone.
        uint64_t key = 0;
        std::memcpy(&key, p, std::min<size_t>(n, sizeof key));
        return key;
    }
    std::vector<uint64_t> m_aByFirst[256];
};

// The tables are built once during static initialisation and only read afterwards, so all parsers
// share them.
const TagTable k5cTags(a5cHTMLTags);
const TagTable k4cTags(a4cHTMLTags);
const TagTable k3cTags(a3cHTMLTags);
const TagTable k2cTags(a2cHTMLTags);
const TagTable k1cTags(a1cHTMLTags);

bool StartsWith(const std::string& text, size_t at, std::string_view what)
{
    // The offset must not exceed the text's size, or the unsigned subtraction would wrap and the
    // compare would read past the end.
    return text.size() - at >= what.size() && std::memcmp(text.data() + at, what.data(), what.size()) == 0;
}

bool IsDoctypePrefix(std::string_view p)
{
    return p == "!DO" || p == "!Do" || p == "!do";
}

// Bytes at which the scan loop has something to do.
const ByteSet kInteresting({'\n', '<', '>'});

// Records of a scan overwrite those of the previous scan in place, so that
// their strings keep their storage.
template <class R>
R& NextRecord(std::vector<R>& vRecords, size_t& uUsed)
{
    // The reference holds only until the next call, which may grow the vector. A reused record
    // still carries its old values, so the caller must assign every field.
    if (uUsed == vRecords.size())
        vRecords.emplace_back();
    return vRecords[uUsed++];
}

// Finds "needle + quoted value" repeatedly in t, each time cutting as many
// bytes at the match as the value is long and searching again. The cut text
// is kept as carry + t[cur..]: nothing before the last L-1 bytes ahead of a
// cut can start a match any more, so t itself is never cut.
template <class F>
void CollectQuotedValues(const std::string& t, std::string_view needle, F&& add)
{
    // Example with needle id=" and t = <aid="xy">: the match is at 2 and the value "xy" has 2
    // bytes, so the bytes "id" are cut. That leaves carry "<a" and cur 4, and the search goes on
    // in <a="xy">.
    const size_t L = needle.size();
    std::string carry;
    size_t cur = 0;
    auto at = [&](size_t v, char& out) {
        if (v < carry.size())
        {
            out = carry[v];
            return true;
        }
        const size_t abs = cur + (v - carry.size());
        if (abs >= t.size())
            return false;
        out = t[abs];
        return true;
    };
    for (;;)
    {
        size_t m = npos;
        // The carry lies before t[cur..], so a match starting in it must be tried first; it may
        // run across the seam, where t.find cannot see it.
        for (size_t s = 0; s < carry.size() && m == npos; ++s)
        {
            size_t k = 0;
            char b = 0;
            while (k < L && at(s + k, b) && b == needle[k])
                ++k;
            if (k == L)
                m = s;
        }
        if (m == npos)
        {
            const size_t f = t.find(needle.data(), cur, L);
            if (f == npos)
                return;
            m = carry.size() + (f - cur);
        }
        // The carry never holds more than L-1 bytes, so a needle that starts in it ends in t. The
        // value therefore lies whole in t and can be handed out as a view of it.
        const size_t valueStart = cur + (m + L - carry.size());
        const size_t quote = t.find('"', valueStart);
        // Without a closing quote the value runs to the end of the text.
        const size_t valueEnd = quote == npos ? t.size() : quote;
        const size_t valueLength = valueEnd - valueStart;
        // An empty value would cut nothing and the same match would be found forever, so it ends
        // the collection.
        if (valueLength == 0)
            return;
        add(std::string_view(t).substr(valueStart, valueLength));
        const size_t keepFrom = m >= L - 1 ? m - (L - 1) : 0;
        std::string next;
        for (size_t v = keepFrom; v < m; ++v)
        {
            char b = 0;
            at(v, b);
            next += b;
        }
        // A short value can end the cut inside the carry, whose rest must then be kept; otherwise
        // cur moves past the cut bytes of t.
        const size_t after = m + valueLength;
        if (after < carry.size())
            next += carry.substr(after);
        else
            cur += after - carry.size();
        carry.swap(next);
    }
}
}

HTMLParser::HTMLParser()
    : m_bInit(false), m_bInComment(false), m_uLastFound(npos), m_iLine(1), m_iLevel(0), m_iHeadLevel(0),
      m_iBodyLevel(0), m_eDoc(EDoc_None), m_bCaretBetweenTags(false), m_uNoGtFrom(npos), m_uGtFrom(npos),
      m_uGtAt(npos), m_uCoverEnd(0), m_uInnerBytes(0), m_uInnerLimit(0), m_uCopyFrom(0), m_uTagsUsed(0),
      m_uIdsUsed(0), m_uClassesUsed(0), m_uPresentTagsUsed(0)
{
}

HTMLParser::~HTMLParser() = default;

// Results already stored under file keys survive a second Init; only the scan state and the caret
// flag are reset.
bool HTMLParser::Init()
{
    m_bInit = true;
    ResetScan();
    m_bCaretBetweenTags = false;
    return true;
}

bool HTMLParser::RegisterCallback()
{
    return m_bInit;
}

// Only the counts of used records go back to zero; the record vectors keep their contents for
// NextRecord to overwrite. The per-key maps are left alone, and the remembered ">" positions are
// reset by TreatFile instead.
void HTMLParser::ResetScan()
{
    m_uLastFound = npos;
    m_iLevel = 0;
    m_iLine = 1;
    m_bInComment = false;
    m_sCurrentTag.clear();
    m_iHeadLevel = 0;
    m_iBodyLevel = 0;
    m_uTagsUsed = 0;
    m_uIdsUsed = 0;
    m_uClassesUsed = 0;
    m_uPresentTagsUsed = 0;
    m_sOutput.clear();
    m_eDoc = EDoc_None;
}

bool HTMLParser::Parse(const std::string& sFileKey, const std::string& sText)
{
    if (!m_bInit)
        return false;
    ResetScan();
    // One "<" gives at most one start tag and one present tag, so this count is enough for both
    // vectors. A tag can hold several ids and classes, so those are not reserved.
    const size_t openings = static_cast<size_t>(std::count(sText.begin(), sText.end(), '<'));
    m_vTags.reserve(openings);
    m_vPresentTags.reserve(openings);
    TreatFile(sText, false);
    // Cuts off records left from an earlier, longer scan. This must come before the swaps, which
    // would otherwise publish them under this key.
    m_vTags.resize(m_uTagsUsed);
    m_vIds.resize(m_uIdsUsed);
    m_vClasses.resize(m_uClassesUsed);
    m_vPresentTags.resize(m_uPresentTagsUsed);
    // Swapping hands the key's old records back as scratch space, so the
    // next scan overwrites them in place and reuses their storage.
    m_mTags[sFileKey].swap(m_vTags);
    m_mIds[sFileKey].swap(m_vIds);
    m_mClasses[sFileKey].swap(m_vClasses);
    m_mPresentTags[sFileKey].swap(m_vPresentTags);
    // The doctype must be stored before ResetScan sets it back to EDoc_None. Parsing a key again
    // replaces its earlier results but not its custom ids.
    m_mDoctypes[sFileKey] = m_eDoc;
    ResetScan();
    return true;
}

// An unknown key gives an empty list and still returns true, so the return value does not tell
// whether the file was parsed.
bool HTMLParser::GetHTMLTagsByFile(const std::string& sFileKey, std::vector<STag>& vTags)
{
    auto it = m_mTags.find(sFileKey);
    if (it == m_mTags.end())
        vTags.clear();
    else
        vTags = it->second;
    return true;
}

namespace
{
template <class R, class F>
void CopyStrings(const std::map<std::string, std::vector<R>>& map, const std::string& key, std::vector<std::string>& out,
                 F field)
{
    out.clear();
    auto it = map.find(key);
    if (it == map.end())
        return;
    out.reserve(it->second.size());
    for (const R& record : it->second)
        out.push_back(field(record));
}
}

bool HTMLParser::GetHTMLIdsByFile(const std::string& sFileKey, std::vector<std::string>& vIds)
{
    CopyStrings(m_mIds, sFileKey, vIds, [](const SId& r) { return r.sId; });
    return true;
}

bool HTMLParser::GetHTMLClassesByFile(const std::string& sFileKey, std::vector<std::string>& vClasses)
{
    CopyStrings(m_mClasses, sFileKey, vClasses, [](const SClass& r) { return r.sClass; });
    return true;
}

bool HTMLParser::GetPresentHTMLTagsByFile(const std::string& sFileKey, std::vector<std::string>& vTags)
{
    CopyStrings(m_mPresentTags, sFileKey, vTags, [](const SPresentTag& r) { return r.sTag; });
    return true;
}

bool HTMLParser::GetCustomIdsByFile(const std::string& sFileKey, std::vector<SCustomId>& vIds)
{
    auto it = m_mCustomIds.find(sFileKey);
    if (it == m_mCustomIds.end())
        vIds.clear();
    else
        vIds = it->second;
    return true;
}

// For an unknown key eDoc is left as the caller set it, unlike the list getters, which clear their
// output.
bool HTMLParser::GetDoctypeByFile(const std::string& sFileKey, EDoc& eDoc)
{
    auto it = m_mDoctypes.find(sFileKey);
    if (it != m_mDoctypes.end())
        eDoc = it->second;
    return true;
}

bool HTMLParser::SetCustomIdsByStrHtml(const std::string& sFileKey, std::string& sHtml, const std::string& sAttributeName)
{
    std::string sMarked;
    std::vector<int32_t> vLines;
    if (!MarkElements(sHtml, sAttributeName, sMarked, vLines))
        return false;
    // The page is replaced only once marking has succeeded; on failure the caller's text and the
    // stored ids stay as they were.
    sHtml.swap(sMarked);
    std::vector<SCustomId>& vIds = m_mCustomIds[sFileKey];
    vIds.clear();
    vIds.reserve(vLines.size());
    // Numbering in MarkElements starts at 1 and its lines are in number order, so vLines[0]
    // belongs to number 1.
    for (size_t i = 0; i < vLines.size(); ++i)
        vIds.push_back(SCustomId{sAttributeName + "=\"" + std::to_string(i + 1) + '"', vLines[i]});
    return true;
}

// Each "<" may become a marked start tag: ` name="N"` more.
size_t HTMLParser::MarkedSizeBound(const std::string& sHtml, const std::string& sAttributeName)
{
    // The 4 stands for the blank, the equals sign and two quotes, and the digits are those of the
    // highest possible number. For "<p><b>" and the name "qbId" this gives 6 + 2 * (4 + 4 + 1) =
    // 24, exactly the size of the marked text.
    const size_t uOpenings = static_cast<size_t>(std::count(sHtml.begin(), sHtml.end(), '<'));
    const size_t uDigits = std::to_string(uOpenings).size();
    return sHtml.size() + uOpenings * (sAttributeName.size() + 4 + uDigits);
}

bool HTMLParser::MarkElements(const std::string& sHtml, const std::string& sAttributeName, std::string& sOutput,
                              std::vector<int32_t>& vLines)
{
    if (!m_bInit)
        return false;
    ResetScan();
    m_vCustomIdLines.clear();
    m_iNextCustomId = 1;
    m_sCustomIdName = sAttributeName;
    // Takes over the caller's buffer so that its capacity is reused. sOutput must not be the same
    // string as sHtml, since the page would be emptied before it is read.
    m_sOutput.swap(sOutput);
    m_sOutput.clear();
    m_sOutput.reserve(MarkedSizeBound(sHtml, sAttributeName));
    TreatFile(sHtml, true);
    // The results must be handed over before ResetScan, which clears m_sOutput.
    sOutput.swap(m_sOutput);
    vLines.swap(m_vCustomIdLines);
    m_vCustomIdLines.clear();
    ResetScan();
    return true;
}

void HTMLParser::TreatFile(const std::string& sText, bool bRewrite)
{
    const size_t n = sText.size();
    // The remembered ">" positions and the inner-tag budget are valid for one text only, so they
    // start afresh here.
    m_uNoGtFrom = npos;
    m_uGtFrom = npos;
    m_uGtAt = npos;
    m_uCoverEnd = 0;
    m_uInnerBytes = 0;
    m_uInnerLimit = kInnerTagFactor * n;
    m_uCopyFrom = 0;
    for (size_t p = 0; p < n; ++p)
    {
        p = kInteresting.FindFirst(sText.data(), p, n);
        if (p == n)
            break;
        const char c = sText[p];
        if (c == '\n')
        {
            // In a plain parse the position never jumps, so newlines inside tags are counted here
            // as well. A rewrite jumps to the tag's ">" and GetEncapsulatedTag counts the ones it
            // skipped.
            ++m_iLine;
            // Comments are dropped from the rewritten page but their newlines are kept, so line
            // numbers stay the same: "a<!--x", newline, "y-->b" becomes "a", newline, "b".
            if (bRewrite && m_bInComment)
                m_sOutput += '\n';
            continue;
        }
        if (c == '<' && StartsWith(sText, p, "<!--"))
        {
            // Only the first "<!--" writes out the text before it; one inside an open comment must
            // not, or comment text would reach the output.
            if (bRewrite && !m_bInComment)
                FlushOutput(sText, p);
            m_bInComment = true;
        }
        else if (c == '<' && !m_bInComment)
        {
            TreatTagStart(sText, p, bRewrite);
        }
        // The two dashes may be those of the opening itself, so "<!-->" is a complete comment.
        if (m_bInComment && sText[p] == '>' && p >= 2 && sText[p - 1] == '-' && sText[p - 2] == '-')
        {
            m_bInComment = false;
            m_uCopyFrom = p + 1;
        }
    }
    // A comment still open at the end swallows the rest of the page except its newlines.
    if (bRewrite && !m_bInComment)
        FlushOutput(sText, n);
}

void HTMLParser::TreatTagStart(const std::string& sText, size_t& uPosition, bool bRewrite)
{
    const size_t n = sText.size();
    if (uPosition + 1 < n && sText[uPosition + 1] == '/')
    {
        // The end tag's effects on the saved levels use the level before it is lowered.
        if (CheckEndReservedKeywords(sText, uPosition, false))
        {
            --m_iLevel;
            GetEncapsulatedTag(sText, uPosition, bRewrite, false);
        }
    }
    // After a rewritten end tag the position is on its ">", so this test fails and the tag is not
    // treated twice. A lone "<" at the end of the text is ignored.
    if (sText[uPosition] == '<' && uPosition + 1 < n && sText[uPosition + 1] != '/')
        CheckStartReservedKeywords(sText, uPosition, bRewrite);
}

// Tries the longest prefix first and stops at the first hit, which decides bReached3c: "<head>"
// hits with four bytes and leaves it false, while "<body>" hits with three and sets it. The six
// bytes may reach beyond the name, as in "<p>text", which hits only through "p".
bool HTMLParser::Cascade(std::string_view sAfter, bool bStartTag, bool& bReached3c) const
{
    bReached3c = false;
    if (sAfter.size() >= 6 && Check6cReservedKeywords(sAfter.substr(0, 6)))
        return true;
    if (sAfter.size() >= 5 && Check5cReservedKeywords(sAfter.substr(0, 5)))
        return true;
    if (sAfter.size() >= 4 && Check4cReservedKeywords(sAfter.substr(0, 4)))
        return true;
    if (sAfter.size() >= 3)
    {
        bReached3c = true;
        if (Check3cReservedKeywords(sAfter.substr(0, 3), bStartTag))
            return true;
    }
    if (sAfter.size() >= 2 && Check2cReservedKeywords(sAfter.substr(0, 2)))
        return true;
    return !sAfter.empty() && Check1cReservedKeywords(sAfter.substr(0, 1));
}

// "hea" and "bod" move the level whether or not the prefix is a known tag:
// "hea" is in no table, yet head tags restore the saved level through it.
void HTMLParser::Apply3cEffects(std::string_view sPrefix, bool bStartTag)
{
    if (bStartTag)
    {
        if (IsDoctypePrefix(sPrefix))
            --m_iLevel;
        else if (sPrefix == "hea")
            m_iLevel = m_iHeadLevel + 1;
        else if (sPrefix == "bod")
            m_iLevel = m_iBodyLevel + 1;
        return;
    }
    if (sPrefix == "hea")
        m_iHeadLevel = m_iLevel;
    else if (sPrefix == "bod")
        m_iBodyLevel = m_iLevel;
}

bool HTMLParser::CheckStartReservedKeywords(const std::string& sText, size_t& uPosition, bool bRewrite)
{
    // The view refers to the page itself, so it still shows these bytes after a rewrite has moved
    // uPosition to the tag's ">".
    const std::string_view after = std::string_view(sText).substr(uPosition + 1, 6);
    bool reached3c = false;
    const bool hit = Cascade(after, true, reached3c);
    // A tag refused by the budget leaves the levels untouched.
    if (hit && !AdmitTag(sText, uPosition))
        return false;
    // Runs before the tag is recorded, because the level decides its indentation. For
    // "<html><body>" with no saved body level, html is shown at level 0, body is set to level 1
    // and shown there, and the later call puts the level back to 1 for the content.
    if (reached3c)
        Apply3cEffects(after.substr(0, 3), true);
    if (!hit)
        return false;
    const bool recorded = GetEncapsulatedTag(sText, uPosition, bRewrite, true);
    ++m_iLevel;
    if (after.size() < 3)
        return true;
    const std::string_view p3 = after.substr(0, 3);
    const bool hit3 = Check3cReservedKeywords(p3, true);
    Apply3cEffects(p3, true);
    if (hit3)
    {
        // These elements have no end tag that would lower the level again, so the raise above is
        // undone at once.
        if (p3 == "img" || p3 == "inp" || p3 == "lin")
            --m_iLevel;
        else if (IsDoctypePrefix(p3) && recorded && !bRewrite)
            TreatDoctype(m_sCurrentTag);
    }
    else if (after.size() >= 4 && after.substr(0, 4) == "meta")
    {
        // "met" is not in the three-byte table, so meta, which has no end tag either, is handled
        // in this branch.
        --m_iLevel;
    }
    return true;
}

bool HTMLParser::CheckEndReservedKeywords(const std::string& sText, size_t& uPosition, bool /*bFlag*/)
{
    const std::string_view after = std::string_view(sText).substr(uPosition + 2, 6);
    bool reached3c = false;
    const bool hit = Cascade(after, false, reached3c);
    if (hit && !AdmitTag(sText, uPosition))
        return false;
    // Closing body saves the current level, and the next start tag with "bod" resumes from it.
    if (reached3c)
        Apply3cEffects(after.substr(0, 3), false);
    return hit;
}

// A tag that starts inside the text of an earlier recognised tag is recorded
// only while such inner texts stay within their budget; "<a<a<a...>" would
// otherwise ask for terabytes of tag texts.
bool HTMLParser::AdmitTag(const std::string& sText, size_t uPosition)
{
    // m_uCoverEnd is the furthest ">" of a recognised tag, so a "<" at or beyond it is not inside
    // one. A rewrite jumps to that ">" and so does not use up the budget.
    if (uPosition >= m_uCoverEnd)
        return true;
    const size_t gt = FindGt(sText, uPosition + 1);
    // Without a ">" nothing will be recorded, so nothing is charged.
    if (gt == npos)
        return true;
    // Each recorded tag keeps its text twice: display text and present tag.
    const size_t length = 2 * (gt - uPosition + 1);
    // Example: a page of 100 bytes has a limit of 1600. Inner tags of 10 bytes cost 20 each, so 79
    // are admitted for 1580 and the next would reach 1600 and is refused.
    if (m_uInnerBytes + length >= m_uInnerLimit)
        return false;
    m_uInnerBytes += length;
    return true;
}

// The first ">" from uFrom on, remembering earlier answers so that runs of
// tags without ">" never rescan the page.
size_t HTMLParser::FindGt(const std::string& sText, size_t uFrom)
{
    if (m_uNoGtFrom != npos && uFrom >= m_uNoGtFrom)
        return npos;
    // Any start between the earlier start and its answer has the same answer: if a search from 5
    // found 40, one from 12 gives 40 too.
    if (m_uGtFrom != npos && uFrom >= m_uGtFrom && uFrom <= m_uGtAt)
        return m_uGtAt;
    const size_t gt = sText.find('>', uFrom);
    if (gt == npos)
    {
        m_uNoGtFrom = uFrom;
        return npos;
    }
    m_uGtFrom = uFrom;
    m_uGtAt = gt;
    return gt;
}

bool HTMLParser::GetEncapsulatedTag(const std::string& sText, size_t& uPosition, bool bRewrite, bool bStartTag)
{
    const size_t gt = FindGt(sText, uPosition + 1);
    if (gt == npos)
    {
        m_uLastFound = npos;
        return false;
    }
    m_uLastFound = gt - uPosition;
    // Kept as a maximum so that an inner tag cannot pull the covered range back.
    m_uCoverEnd = std::max(m_uCoverEnd, gt);
    if (bRewrite)
    {
        // Nothing but the custom ids of a rewrite is kept, so only they are made.
        WriteRewrittenTag(sText, uPosition, gt, bStartTag);
        // Counted after the tag is written, so that the element is noted with the line of its "<"
        // and not of its ">".
        m_iLine += static_cast<int32_t>(std::count(sText.begin() + uPosition, sText.begin() + gt, '\n'));
        // The loop in TreatFile steps past this ">", so a "<" within the tag is not treated as a
        // tag of its own in a rewrite.
        uPosition = gt;
        return true;
    }
    m_sCurrentTag.assign(sText, uPosition, gt - uPosition + 1);
    // Ids and classes are found by a quoted value, so a tag without a quote needs no cleaned copy.
    if (m_sCurrentTag.find('"') != npos)
    {
        m_sNoBlanks = m_sCurrentTag;
        // Blanks are taken out so that id = "x" matches the needle as well. Blanks inside values
        // go too: class="a b" is recorded as the single value ab.
        RemoveEmptySpaces(m_sNoBlanks);
        GetIdsFromTag(m_sNoBlanks);
        GetClassesFromTag(m_sNoBlanks);
    }
    GetPresentHTMLTag();
    if (bStartTag)
    {
        // The level can be negative, for instance after a doctype at the top or surplus end tags,
        // and would wrap when cast to size_t. The range 0 to 15 gives 1 to 31 blanks; level 2
        // gives 5.
        const int32_t level = std::min<int32_t>(std::max<int32_t>(m_iLevel, 0), 15);
        const size_t indent = 1 + 2 * static_cast<size_t>(level);
        STag& tag = NextRecord(m_vTags, m_uTagsUsed);
        tag.sTag.reserve(indent + m_sCurrentTag.size());
        tag.sTag.assign(indent, ' ');
        tag.sTag += m_sCurrentTag;
        tag.iLine = m_iLine;
    }
    return true;
}

void HTMLParser::FlushOutput(const std::string& sText, size_t uUpTo)
{
    // Text is copied only when a tag, a comment or the end is reached, so everything between two
    // such points goes out in one append.
    if (uUpTo > m_uCopyFrom)
        m_sOutput.append(sText, m_uCopyFrom, uUpTo - m_uCopyFrom);
    m_uCopyFrom = uUpTo;
}

void HTMLParser::WriteRewrittenTag(const std::string& sText, size_t uPosition, size_t uGt, bool bStartTag)
{
    // The text before the tag must go out first; this also moves m_uCopyFrom, which is why it is
    // set past the tag only afterwards.
    FlushOutput(sText, uPosition);
    m_uCopyFrom = uGt + 1;
    const std::string_view tag = std::string_view(sText).substr(uPosition, uGt - uPosition + 1);
    if (!bStartTag || IsDoctypePrefix(tag.substr(1, 3)))
    {
        m_sOutput.append(tag.data(), tag.size());
        return;
    }
    // Sixteen bytes hold every 32-bit number with its sign and the closing zero.
    char aNumber[16];
    const int iDigits = std::snprintf(aNumber, sizeof aNumber, "%d", static_cast<int>(m_iNextCustomId));
    // The attribute goes before the slash of a self-closing tag: "<br/>" becomes <br qbId="1"/>
    // when the name is qbId.
    const size_t insertAt = sText[uGt - 1] == '/' ? uGt - 1 : uGt;
    m_sOutput.append(sText, uPosition, insertAt - uPosition);
    m_sOutput += ' ';
    m_sOutput += m_sCustomIdName;
    m_sOutput += "=\"";
    m_sOutput.append(aNumber, static_cast<size_t>(iDigits));
    m_sOutput += '"';
    m_sOutput.append(sText, insertAt, uGt + 1 - insertAt);
    ++m_iNextCustomId;
    // Keeps the line of element N at index N - 1, the order SetCustomIdsByStrHtml relies on.
    m_vCustomIdLines.push_back(m_iLine);
}

void HTMLParser::GetIdsFromTag(const std::string& sNoBlanks)
{
    CollectQuotedValues(sNoBlanks, "id=\"", [this](std::string_view value) {
        SId& id = NextRecord(m_vIds, m_uIdsUsed);
        id.sId.assign(value.data(), value.size());
        id.iLine = m_iLine;
    });
}

void HTMLParser::GetClassesFromTag(const std::string& sNoBlanks)
{
    CollectQuotedValues(sNoBlanks, "class=\"", [this](std::string_view value) {
        SClass& record = NextRecord(m_vClasses, m_uClassesUsed);
        record.sClass.assign(value.data(), value.size());
        record.iLine = m_iLine;
    });
}

// Reduces the tag in m_sCurrentTag to its name: <div class="x"> gives "div" and "</p>" gives "p".
// End tags are recorded too, so an element with both tags appears twice. The name ends only at a
// blank, so "<br/>" is recorded as "br/".
void HTMLParser::GetPresentHTMLTag()
{
    std::string_view s = m_sCurrentTag;
    if (!s.empty() && s.front() == '<')
        s.remove_prefix(1);
    if (!s.empty() && s.front() == '/')
        s.remove_prefix(1);
    if (!s.empty() && s.front() == '!')
        s.remove_prefix(1);
    if (!s.empty() && s.back() == '>')
        s.remove_suffix(1);
    const std::string_view name = s.substr(0, s.find(' '));
    if (name == "script" || name == "head" || name == "meta" || name == "doctype")
        return;
    SPresentTag& present = NextRecord(m_vPresentTags, m_uPresentTagsUsed);
    present.sTag.assign(name.data(), name.size());
    present.iLine = m_iLine;
}

void HTMLParser::TreatDoctype(const std::string& sTagText)
{
    const std::string lower = UpToLow(sTagText);
    auto has = [&lower](const char* word) { return lower.find(word) != npos; };
    // "xhtml" contains "html" and an XHTML doctype may also say "strict" or "transitional", so
    // this flag keeps such a doctype out of the other kinds.
    const bool xhtml = has("xhtml");
    // Tested before "loose" because the usual HTML 4.01 Transitional doctype also names loose.dtd.
    // When a page has several doctypes, the last one recorded decides.
    if (has("transitional") && !xhtml)
        m_eDoc = EDoc_Transitional;
    else if (has("frameset") && !xhtml)
        m_eDoc = EDoc_Frameset;
    else if (has("strict") && !xhtml)
        m_eDoc = EDoc_Strict;
    else if (has("loose") && !xhtml)
        m_eDoc = EDoc_Loose;
    else if (xhtml)
        m_eDoc = EDoc_Xhtml;
    else if (has("html"))
        m_eDoc = EDoc_Html;
    else
        m_eDoc = EDoc_None;
}

bool HTMLParser::Check6cReservedKeywords(std::string_view sPrefix)
{
    return sPrefix == "frames";
}

bool HTMLParser::Check5cReservedKeywords(std::string_view sPrefix)
{
    return k5cTags.Contains(sPrefix);
}

bool HTMLParser::Check4cReservedKeywords(std::string_view sPrefix)
{
    return k4cTags.Contains(sPrefix);
}

bool HTMLParser::Check3cReservedKeywords(std::string_view sPrefix, bool /*bStartTag*/)
{
    return k3cTags.Contains(sPrefix);
}

bool HTMLParser::Check2cReservedKeywords(std::string_view sPrefix)
{
    return k2cTags.Contains(sPrefix);
}

bool HTMLParser::Check1cReservedKeywords(std::string_view sPrefix)
{
    return k1cTags.Contains(sPrefix);
}

void HTMLParser::RemoveEmptySpaces(std::string& s)
{
    // Only the blank character is removed; tabs and newlines stay in the text.
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
}

std::string HTMLParser::UpToLow(const std::string& s)
{
    std::string lower = s;
    for (char& c : lower)
    {
        // Changes ASCII letters only, so the result does not depend on the locale and the length
        // stays the same.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool HTMLParser::GetHTMLTagByCustomID(const std::string& sText, const std::string& sId, std::string& sTag)
{
    sTag = GetTagWithId(sText, sId);
    return !sTag.empty();
}

// Walks from the element's "<" over nested tags to the end tag that closes
// it. All positions are offsets into sText; the remembered "</" is reused
// until the walk passes it, so each byte is looked at a bounded number of times.
std::string HTMLParser::GetTagWithId(const std::string& sText, const std::string& sId)
{
    std::string needle = kCustomIdLookupName;
    needle += "=\"";
    needle += sId;
    // The closing quote keeps id 5 from matching an element numbered 51.
    needle += '"';
    const size_t match = TextSearch(needle).FindIn(sText, 0);
    if (match == npos)
        return std::string();
    // The match is inside the start tag, so the nearest "<" before it is taken as the element's
    // beginning.
    const size_t start = sText.rfind('<', match);
    if (start == npos)
        return std::string();
    const size_t n = sText.size();
    auto through = [&](size_t from) {
        const size_t gt = sText.find('>', from);
        return gt == npos ? sText.substr(start) : sText.substr(start, gt - start + 1);
    };
    // Example: in <div qbId="1"><p>x</p></div> the first "</" is at 18 and the next "<" at 14.
    // Both are followed by "p", so w moves to 20. The next "</" and the next "<" are then both at
    // 22, and the text up to that tag's ">" is returned.
    size_t w = start + 1;
    size_t endTag = npos;
    for (;;)
    {
        if (endTag == npos || endTag < w)
            endTag = sText.find("</", w);
        // With no end tag ahead the result stops at the next ">", so an element such as <br
        // qbId="3"> alone gives just its start tag.
        if (endTag == npos)
            return through(w - 1);
        const size_t first = sText.find('<', w);
        if (first == endTag)
            return through(endTag);
        if (endTag + 2 < n && sText[first + 1] == sText[endTag + 2])
        {
            w = endTag + 2;
            continue;
        }
        // The opening's first letter differs from the end tag's, so only this start tag is stepped
        // over and the same end tag is compared with the next "<".
        const size_t gt = sText.find('>', first + 1);
        if (gt == npos)
            return sText.substr(start);
        w = gt + 1;
    }
}

// iLines acts as a zero-based line index: for "a", "b" and "c" on three lines, 2 gives offset 4.
// Zero or a negative number gives 0, and a number too large gives the start of the last line.
size_t HTMLParser::RemoveUnneededLines(const std::string& sText, int iLines)
{
    size_t start = 0;
    for (int i = 0; i < iLines; ++i)
    {
        const size_t newline = sText.find('\n', start);
        if (newline == npos)
            break;
        start = newline + 1;
    }
    return start;
}

size_t HTMLParser::RemoveUnneededBeyondLines(const std::string& sText, size_t uStart)
{
    const size_t newline = sText.find('\n', uStart);
    return newline == npos ? sText.size() : newline;
}

bool HTMLParser::GetHTMLTagClicked(const std::string& sText, int iLine, int iPosition, int iColumn, std::string& sTag,
                                   int& iCount)
{
    const size_t start = RemoveUnneededLines(sText, iLine);
    // Must run before the count, since it sets m_bCaretBetweenTags for ParseForTotalTags. The
    // column is relative to the line, while iPosition is an offset into the whole text.
    sTag = ParseForTag(sText, start, iColumn);
    iCount = ParseForTotalTags(sText, sTag, iPosition);
    return true;
}

std::string HTMLParser::ParseForTag(const std::string& sText, size_t uStart, int iColumn)
{
    const size_t length = sText.size() - uStart;
    // True for a caret at column 3 of "<b><i>", where one tag ends and the next begins.
    if (iColumn > 0 && static_cast<size_t>(iColumn) < length && sText[uStart + iColumn - 1] == '>' &&
        sText[uStart + iColumn] == '<')
        m_bCaretBetweenTags = true;
    size_t walk = uStart;
    if (iColumn >= 0 && length > 0)
    {
        // A column beyond the text is moved to its last byte; length is above zero here, so the
        // subtraction cannot wrap.
        const size_t column = std::min(static_cast<size_t>(iColumn), length - 1);
        const size_t lt = sText.rfind('<', uStart + column);
        // A "<" on an earlier line does not count; the name is then read from the start of the
        // line.
        if (lt != npos && lt >= uStart)
            walk = lt + 1;
    }
    std::string name;
    for (; walk < sText.size(); ++walk)
    {
        const char b = sText[walk];
        if (b == '>' || b == '"')
            break;
        // Leading blanks and slashes are skipped and later ones end the name, so both "</p>" and
        // "<p class" give "p".
        if (b == ' ' || b == '/')
        {
            if (name.empty())
                continue;
            break;
        }
        name += b;
    }
    return name;
}

const std::string& HTMLParser::RemoveComments(const std::string& sText, int64_t& iPosition, std::string& sCut)
{
    // The cut text is sCut + sText[from..]; only the last three bytes of sCut
    // can begin a new "<!--" together with the bytes after them.
    static const char kOpen[] = "<!--";
    bool cutAny = false;
    size_t from = 0;
    for (;;)
    {
        // Until something is cut, whatever the caller left in sCut is not part of the text and
        // must not be read.
        const size_t kept = cutAny ? sCut.size() : 0;
        size_t open = npos;
        auto byteAt = [&](size_t v, char& b) {
            if (v < kept)
            {
                b = sCut[v];
                return true;
            }
            const size_t abs = from + (v - kept);
            if (abs >= sText.size())
                return false;
            b = sText[abs];
            return true;
        };
        // Cutting can join a new opening: "<<!--a-->!--b-->" becomes "<!--b-->" after the first
        // cut, and its "<" is then the last byte of sCut.
        for (size_t v = kept >= 3 ? kept - 3 : 0; v < kept && open == npos; ++v)
        {
            size_t k = 0;
            char b = 0;
            while (k < 4 && byteAt(v + k, b) && b == kOpen[k])
                ++k;
            if (k == 4)
                open = v;
        }
        if (open == npos)
        {
            const size_t found = sText.find(kOpen, from);
            if (found == npos)
                break;
            open = kept + (found - from);
        }
        if (static_cast<int64_t>(open) > iPosition)
            break;
        // An opening found in sCut begins at most three bytes before its end, so this difference
        // is at least 1 and the search starts in sText. A comment without an end is left in place.
        const size_t close = sText.find("-->", from + (open + 4 - kept));
        if (close == npos)
            break;
        const size_t cutEnd = close + 3;
        const size_t cutLength = kept + (cutEnd - from) - open;
        if (!cutAny)
        {
            sCut.clear();
            sCut.reserve(sText.size());
            cutAny = true;
        }
        if (open < kept)
            sCut.resize(open);
        else
            sCut.append(sText, from, open - kept);
        from = cutEnd;
        // In "ab<!--x-->cd" a position of 11, before the "d", drops by the 8 cut bytes to 3, which
        // is before the "d" in "abcd".
        iPosition -= static_cast<int64_t>(cutLength);
    }
    // The result refers to sText or to sCut, so the caller must keep both alive while using it.
    if (!cutAny)
        return sText;
    sCut.append(sText, from, npos);
    return sCut;
}

int HTMLParser::ParseForTotalTags(const std::string& sText, const std::string& sTag, int iPosition)
{
    int64_t position = iPosition;
    std::string cut;
    const std::string& text = RemoveComments(sText, position, cut);
    const std::string needle = "<" + sTag;
    if (m_bCaretBetweenTags)
    {
        // The flag belongs to one click, so it is used up here and does not affect the next count.
        ++position;
        m_bCaretBetweenTags = false;
    }
    // Occurrences starting at or after this offset are not counted: with "<p" and a position of
    // 10, the last start that counts is 11.
    const int64_t limit = position + static_cast<int64_t>(needle.size());
    // The look after an occurrence ends at the same byte from anywhere in
    // the bytes it passed over; remember it so that runs never rescan.
    size_t lookFrom = npos;
    size_t lookEnd = 0;
    bool lookCounts = false;
    int count = 0;
    TextSearch(needle).EachIn(text, 0, [&](size_t at) {
        if (static_cast<int64_t>(at) >= limit)
            return false;
        const size_t after = at + needle.size();
        if (lookFrom == npos || after < lookFrom || after > lookEnd)
        {
            size_t k = after;
            lookCounts = false;
            for (; k < text.size(); ++k)
            {
                const char b = text[k];
                // The name has to end before another letter comes: "<b" is counted in "<b>" but
                // not in "<body>". Digits and other bytes are passed over, so "<h" is counted in
                // "<h1>".
                if (b == '>' || b == '/' || b == ' ')
                {
                    lookCounts = true;
                    break;
                }
                if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'))
                    break;
            }
            lookFrom = after;
            lookEnd = k;
        }
        if (lookCounts)
            ++count;
        return true;
    });
    return count;
}

bool HTMLParser::GetIdClassCalled(const std::string& sText, int iLine, int /*iPosition*/, int iColumn, std::string& sName,
                                  bool& bIsClass)
{
    const size_t start = RemoveUnneededLines(sText, iLine);
    const size_t end = RemoveUnneededBeyondLines(sText, start);
    sName = ParseForIdClass(std::string_view(sText).substr(start, end - start), iColumn, bIsClass);
    return true;
}

std::string HTMLParser::ParseForIdClass(std::string_view sLine, int iColumn, bool& bIsClass)
{
    // A line with neither attribute gives an empty name and leaves bIsClass unchanged. Passing
    // this test also means the line is not empty, so size() - 1 below cannot wrap.
    if (sLine.find("id=\"") == npos && sLine.find("class=\"") == npos)
        return std::string();
    if (iColumn < 0)
        return std::string();
    const size_t column = static_cast<size_t>(iColumn);
    // The last quote at or before the caret is taken as the one that opens the value.
    const size_t quote = sLine.rfind('"', std::min(column, sLine.size() - 1));
    if (quote == npos)
        return std::string();
    // Gives a zero byte in front of the line's start, so a quote near its beginning can be tested
    // without reading out of range. One back is the place of the equals sign; two and three back
    // are the last letters of the attribute name.
    auto before = [&](size_t back) { return quote >= back ? sLine[quote - back] : '\0'; };
    bIsClass = false;
    if (before(2) == 's' && before(3) == 's')
        bIsClass = true;
    else if (before(2) != 'd' && before(3) != 'i')
        return std::string();
    std::string name;
    for (size_t i = quote + 1; i < sLine.size(); ++i)
    {
        const char b = sLine[i];
        if (b == '"')
            break;
        if (b == ' ')
        {
            // Picks the class under the caret: in class="ab cd" column 11 drops "ab" at the blank
            // and gives "cd", while column 8 stops at that blank and gives "ab".
            if (i >= column)
                break;
            name.clear();
            continue;
        }
        name += b;
    }
    return name;
}
