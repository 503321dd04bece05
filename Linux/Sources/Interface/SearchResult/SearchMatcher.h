#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The options of one search, in the order the results list takes them.
struct SSearchOptions
{
    bool bMatchCase = false;
    bool bWholeWord = false;
    bool bStartsWith = false;
};

// Finds the find text in lines and texts. Candidates are found left to right
// and never overlap; each counts as long as the find text, in UTF-16 code
// units, whatever it matched. With match case off both sides are compared
// case-folded and decomposed, and a candidate begins and ends between
// characters, never between a letter and its combining marks.
class SearchMatcher
{
public:
    enum EMV_Variant
    {
        // The find worker: a candidate that begins where the previous one
        // ended counts as preceded by a word character.
        EMV_Find,
        // The results list finding a row's hit again: no such rule.
        EMV_Refind
    };

    SearchMatcher(const std::string& sFind, const SSearchOptions& options);

    static bool IsWordChar(unsigned int uChar);

    // Nothing can match: an empty or undecodable find text.
    bool IsEmpty() const { return m_sNeedle.empty(); }
    long FindLength() const { return m_lFindLength; }
    const SSearchOptions& Options() const { return m_options; }

    // UTF-16 positions of the accepted hits of one line (no line feed). A
    // line that is not valid UTF-8 has none. pKill is looked at every 64 KB.
    void LineHits(const char* pLine, size_t iLength, EMV_Variant eVariant, std::vector<long>& vHits,
                  const std::atomic<bool>* pKill = nullptr) const;

    // Replaces every accepted occurrence in a whole text, each tested on the
    // text as replaced so far. Positions where an empty replacement was made
    // count as preceded by a word character. Answers the count; a text that is
    // not valid UTF-8 is left alone (0, sOut empty).
    int ReplaceInText(const std::string& sText, const std::string& sReplacement, std::string& sOut) const;

    // Whether a line may hold a candidate; a cheap test before LineHits.
    bool MayMatch(const char* pLine, size_t iLength) const;
    // The same for a file's bytes before they are made into text (after a
    // byte-order mark, as UTF-8 when they are valid, else as ISO-8859-1): a
    // file it answers false for holds no candidate.
    bool MayMatchFileBytes(const char* pBytes, size_t iLength) const;

private:
    // With match case off and a needle of ASCII, whether a text may hold it,
    // in one pass: its ASCII letters in either case, and the lines of the
    // characters whose folded form is a part of the needle. Any other
    // character beyond ASCII folds to something the needle does not hold, so
    // it cannot be part of a hit.
    bool MayHoldAsciiNeedle(const char* pText, size_t iLength) const;
    // Whether a character of other than ASCII folds to ASCII alone that
    // stands in the folded needle.
    bool FoldsIntoNeedle(unsigned int uChar) const;
    // With match case off and a needle of ASCII, whether a line holding
    // other than ASCII may hold it: only characters whose folded form holds
    // ASCII can be part of a candidate. A line that is not UTF-8 may.
    bool MayFoldToAsciiNeedle(const char* pLine, size_t iLength) const;
    // Whether an ASCII text holds the ASCII needle without regard to case.
    bool HasAsciiFolded(const char* pText, size_t iLength) const;
    // The first place an exact needle is found, or null.
    const char* FindExact(const char* pText, size_t iLength) const;
    // The same, folded: the text's ASCII letters in either case. With
    // bLookAtOther each byte beyond ASCII is shown to lookAt(offset), left to
    // right, until it answers true, which stops the scan and answers that
    // byte; a text shorter than the needle is looked at too.
    template <bool bLookAtOther, class TLookAt>
    const char* FindByPair(const char* pText, size_t iLength, bool bFolded, TLookAt& lookAt) const;
    // A candidate as the word tests see it.
    struct SCandidate
    {
        size_t iByteStart;
        size_t iByteEnd; // after its length of the find text
        long lPos16;
        unsigned int uBefore; // 0 at the start of the text
        unsigned int uAfter;  // 0 at the end of the text
    };
    struct SChar
    {
        uint32_t uChar;
        uint32_t iByte;
        uint32_t lPos16;
    };

    // Calls visit(candidate) left to right until it answers false, the kill
    // flag is seen or the text ends. False when the text is not valid UTF-8.
    template <class TVisit>
    bool ForEachCandidate(const char* pText, size_t iLength, const std::atomic<bool>* pKill, TVisit visit) const;
    template <class TVisit>
    void ExactCandidates(const char* pText, size_t iLength, const std::atomic<bool>* pKill, TVisit& visit) const;
    template <class TVisit>
    void AsciiFoldedCandidates(const char* pText, size_t iLength, const std::atomic<bool>* pKill, TVisit& visit) const;
    template <class TVisit>
    bool FoldedCandidates(const char* pText, size_t iLength, const std::atomic<bool>* pKill, TVisit& visit) const;
    bool Accepts(const SCandidate& candidate, EMV_Variant eVariant, long lPreviousEnd) const;

    SSearchOptions m_options;
    std::string m_sFind;
    std::string m_sNeedle; // the find text as compared: folded with match case off
    long m_lFindLength = 0;
    bool m_bNeedleAscii = true;
    size_t m_iRare = 0;  // where the needle's rarest byte is
    size_t m_iRare2 = 0; // and the next rarest, elsewhere when it has more than one
};
