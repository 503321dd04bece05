#pragma once

#include <atomic>
#include <cstddef>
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

private:
    struct SChar
    {
        unsigned int uChar;
        size_t iByte;
        long lPos16;
    };
    struct SCandidate
    {
        size_t iFirst; // index of its first character
        size_t iEnd;   // index of the first character after it
        long lPos16;
    };
    // The decoded line, with a closing entry at its end.
    struct SDecoded
    {
        std::vector<SChar> vChars;
        long Length16() const { return vChars.back().lPos16; }
    };

    static bool Decode(const char* pText, size_t iLength, SDecoded& decoded, const std::atomic<bool>* pKill);
    void Candidates(const char* pText, size_t iLength, const SDecoded& decoded, std::vector<SCandidate>& vOut,
                    const std::atomic<bool>* pKill) const;
    void ExactCandidates(const char* pText, size_t iLength, const SDecoded& decoded, std::vector<SCandidate>& vOut,
                         const std::atomic<bool>* pKill) const;
    void FoldedCandidates(const char* pText, const SDecoded& decoded, std::vector<SCandidate>& vOut,
                          const std::atomic<bool>* pKill) const;
    SCandidate MakeCandidate(const SDecoded& decoded, size_t iFirst) const;
    // The character that holds the code unit at lPos16.
    static unsigned int CharAt16(const SDecoded& decoded, size_t iFrom, long lPos16);
    bool FollowingPasses(const SDecoded& decoded, const SCandidate& candidate) const;

    SSearchOptions m_options;
    std::string m_sFind;
    std::string m_sNeedle; // the find text as compared: folded with match case off
    long m_lFindLength = 0;
    bool m_bNeedleAscii = true;
};
