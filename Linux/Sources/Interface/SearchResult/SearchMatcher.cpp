#include "SearchMatcher.h"

#include <glib.h>

#include <algorithm>
#include <cstring>

namespace
{
constexpr size_t kKillStride = 64 * 1024;

bool Killed(const std::atomic<bool>* pKill)
{
    return pKill != nullptr && pKill->load(std::memory_order_relaxed);
}

// Case-folded, then canonically decomposed; empty when GLib refuses it.
std::string Fold(const char* pText, size_t iLength)
{
    gchar* pFolded = g_utf8_casefold(pText, static_cast<gssize>(iLength));
    gchar* pNormal = pFolded != nullptr ? g_utf8_normalize(pFolded, -1, G_NORMALIZE_NFD) : nullptr;
    std::string sOut = pNormal != nullptr ? pNormal : "";
    g_free(pNormal);
    g_free(pFolded);
    return sOut;
}

long Utf16Length(const std::string& sText)
{
    long lLength = 0;
    for (const char* p = sText.c_str(); *p != '\0'; p = g_utf8_next_char(p))
        lLength += g_utf8_get_char(p) >= 0x10000 ? 2 : 1;
    return lLength;
}

bool IsAscii(const char* pText, size_t iLength)
{
    for (size_t i = 0; i < iLength; ++i)
    {
        if (static_cast<unsigned char>(pText[i]) >= 0x80)
            return false;
    }
    return true;
}

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

unsigned int LastChar(const std::string& sText)
{
    const char* pEnd = sText.data() + sText.size();
    const char* pPrev = g_utf8_find_prev_char(sText.data(), pEnd);
    return pPrev != nullptr ? g_utf8_get_char(pPrev) : 0;
}
} // namespace

SearchMatcher::SearchMatcher(const std::string& sFind, const SSearchOptions& options) : m_options(options), m_sFind(sFind)
{
    if (sFind.empty() || !g_utf8_validate(sFind.data(), static_cast<gssize>(sFind.size()), nullptr))
        return;
    m_lFindLength = Utf16Length(sFind);
    m_sNeedle = options.bMatchCase ? sFind : Fold(sFind.data(), sFind.size());
    m_bNeedleAscii = IsAscii(m_sNeedle.data(), m_sNeedle.size());
}

bool SearchMatcher::IsWordChar(unsigned int uChar)
{
    switch (uChar)
    {
    case 0x5F:
    case 0xB4:
    case 0xAC:
    case 0xB7:
    case 0xA1:
    case 0xA8:
    case 0xBF:
        return true;
    default:
        break;
    }
    switch (g_unichar_type(uChar))
    {
    case G_UNICODE_LOWERCASE_LETTER:
    case G_UNICODE_MODIFIER_LETTER:
    case G_UNICODE_OTHER_LETTER:
    case G_UNICODE_TITLECASE_LETTER:
    case G_UNICODE_UPPERCASE_LETTER:
    case G_UNICODE_SPACING_MARK:
    case G_UNICODE_ENCLOSING_MARK:
    case G_UNICODE_NON_SPACING_MARK:
    case G_UNICODE_DECIMAL_NUMBER:
    case G_UNICODE_LETTER_NUMBER:
    case G_UNICODE_OTHER_NUMBER:
        return true;
    default:
        return false;
    }
}

bool SearchMatcher::MayMatch(const char* pLine, size_t iLength) const
{
    if (IsEmpty())
        return false;
    if (m_options.bMatchCase)
        return memmem(pLine, iLength, m_sNeedle.data(), m_sNeedle.size()) != nullptr;
    if (!IsAscii(pLine, iLength))
        return true;
    if (!m_bNeedleAscii || iLength < m_sNeedle.size())
        return false;
    for (size_t i = 0; i + m_sNeedle.size() <= iLength; ++i)
    {
        size_t j = 0;
        while (j < m_sNeedle.size() && AsciiLower(pLine[i + j]) == m_sNeedle[j])
            ++j;
        if (j == m_sNeedle.size())
            return true;
    }
    return false;
}

bool SearchMatcher::Decode(const char* pText, size_t iLength, SDecoded& decoded, const std::atomic<bool>* pKill)
{
    decoded.vChars.clear();
    if (!g_utf8_validate(pText, static_cast<gssize>(iLength), nullptr))
        return false;
    decoded.vChars.reserve(iLength + 1);
    long lPos16 = 0;
    const char* pEnd = pText + iLength;
    size_t iNextCheck = kKillStride;
    for (const char* p = pText; p < pEnd; p = g_utf8_next_char(p))
    {
        const size_t iByte = static_cast<size_t>(p - pText);
        if (iByte >= iNextCheck)
        {
            if (Killed(pKill))
                return false;
            iNextCheck += kKillStride;
        }
        const gunichar uChar = g_utf8_get_char(p);
        decoded.vChars.push_back({uChar, iByte, lPos16});
        lPos16 += uChar >= 0x10000 ? 2 : 1;
    }
    decoded.vChars.push_back({0, iLength, lPos16});
    return true;
}

SearchMatcher::SCandidate SearchMatcher::MakeCandidate(const SDecoded& decoded, size_t iFirst) const
{
    const long lPos16 = decoded.vChars[iFirst].lPos16;
    const long lTarget = lPos16 + m_lFindLength;
    auto itEnd = std::lower_bound(decoded.vChars.begin() + static_cast<long>(iFirst), decoded.vChars.end(), lTarget,
                                  [](const SChar& c, long lPos) { return c.lPos16 < lPos; });
    const size_t iLast = decoded.vChars.size() - 1;
    const size_t iEnd = std::min(static_cast<size_t>(itEnd - decoded.vChars.begin()), iLast);
    return {iFirst, iEnd, lPos16};
}

void SearchMatcher::ExactCandidates(const char* pText, size_t iLength, const SDecoded& decoded,
                                    std::vector<SCandidate>& vOut, const std::atomic<bool>* pKill) const
{
    size_t iFrom = 0;
    size_t iNextCheck = kKillStride;
    while (iFrom < iLength)
    {
        const void* pHit = memmem(pText + iFrom, iLength - iFrom, m_sNeedle.data(), m_sNeedle.size());
        if (pHit == nullptr)
            return;
        const size_t iByte = static_cast<size_t>(static_cast<const char*>(pHit) - pText);
        if (iByte >= iNextCheck)
        {
            if (Killed(pKill))
                return;
            iNextCheck = iByte + kKillStride;
        }
        auto it = std::lower_bound(decoded.vChars.begin(), decoded.vChars.end(), iByte,
                                   [](const SChar& c, size_t i) { return c.iByte < i; });
        const SCandidate candidate = MakeCandidate(decoded, static_cast<size_t>(it - decoded.vChars.begin()));
        vOut.push_back(candidate);
        iFrom = decoded.vChars[candidate.iEnd].iByte;
    }
}

void SearchMatcher::FoldedCandidates(const char* pText, const SDecoded& decoded, std::vector<SCandidate>& vOut,
                                     const std::atomic<bool>* pKill) const
{
    // One cluster is a character with the marks that follow it; each is folded
    // on its own so that a hit can be mapped back to where it starts.
    std::string sFolded;
    std::vector<size_t> vFoldStart;  // per cluster
    std::vector<size_t> vFirstChar;  // per cluster
    const size_t iChars = decoded.vChars.size() - 1;
    size_t iNextCheck = kKillStride;
    for (size_t i = 0; i < iChars;)
    {
        if (decoded.vChars[i].iByte >= iNextCheck)
        {
            if (Killed(pKill))
                return;
            iNextCheck += kKillStride;
        }
        size_t j = i + 1;
        while (j < iChars && g_unichar_ismark(decoded.vChars[j].uChar))
            ++j;
        vFoldStart.push_back(sFolded.size());
        vFirstChar.push_back(i);
        const unsigned int uChar = decoded.vChars[i].uChar;
        if (j == i + 1 && uChar < 0x80)
            sFolded += AsciiLower(static_cast<char>(uChar));
        else
            sFolded += Fold(pText + decoded.vChars[i].iByte, decoded.vChars[j].iByte - decoded.vChars[i].iByte);
        i = j;
    }
    auto clusterAt = [&](size_t iFold) {
        return std::lower_bound(vFoldStart.begin(), vFoldStart.end(), iFold) - vFoldStart.begin();
    };
    size_t iFrom = 0;
    iNextCheck = kKillStride;
    while (iFrom < sFolded.size())
    {
        const void* pHit = memmem(sFolded.data() + iFrom, sFolded.size() - iFrom, m_sNeedle.data(), m_sNeedle.size());
        if (pHit == nullptr)
            return;
        const size_t iHit = static_cast<size_t>(static_cast<const char*>(pHit) - sFolded.data());
        if (iHit >= iNextCheck)
        {
            if (Killed(pKill))
                return;
            iNextCheck = iHit + kKillStride;
        }
        const size_t iCluster = static_cast<size_t>(clusterAt(iHit));
        const size_t iHitEnd = iHit + m_sNeedle.size();
        const size_t iEndCluster = static_cast<size_t>(clusterAt(iHitEnd));
        const bool bStartsOnBoundary = iCluster < vFoldStart.size() && vFoldStart[iCluster] == iHit;
        const bool bEndsOnBoundary = iHitEnd == sFolded.size() ||
                                     (iEndCluster < vFoldStart.size() && vFoldStart[iEndCluster] == iHitEnd);
        if (!bStartsOnBoundary || !bEndsOnBoundary)
        {
            iFrom = iHit + 1;
            continue;
        }
        const SCandidate candidate = MakeCandidate(decoded, vFirstChar[iCluster]);
        vOut.push_back(candidate);
        // The next search starts after the candidate's length of the find text.
        auto itNext = std::lower_bound(vFirstChar.begin(), vFirstChar.end(), candidate.iEnd);
        iFrom = itNext == vFirstChar.end() ? sFolded.size() : vFoldStart[static_cast<size_t>(itNext - vFirstChar.begin())];
        iFrom = std::max(iFrom, iHit + 1);
    }
}

void SearchMatcher::Candidates(const char* pText, size_t iLength, const SDecoded& decoded,
                               std::vector<SCandidate>& vOut, const std::atomic<bool>* pKill) const
{
    vOut.clear();
    if (IsEmpty())
        return;
    if (m_options.bMatchCase)
        ExactCandidates(pText, iLength, decoded, vOut, pKill);
    else
        FoldedCandidates(pText, decoded, vOut, pKill);
}

unsigned int SearchMatcher::CharAt16(const SDecoded& decoded, size_t iFrom, long lPos16)
{
    auto it = std::upper_bound(decoded.vChars.begin() + static_cast<long>(iFrom), decoded.vChars.end(), lPos16,
                               [](long lPos, const SChar& c) { return lPos < c.lPos16; });
    return std::prev(it)->uChar;
}

bool SearchMatcher::FollowingPasses(const SDecoded& decoded, const SCandidate& candidate) const
{
    if (!m_options.bWholeWord)
        return true;
    const long lEnd16 = candidate.lPos16 + m_lFindLength;
    if (lEnd16 >= decoded.Length16())
        return true;
    return !IsWordChar(CharAt16(decoded, candidate.iFirst, lEnd16));
}

void SearchMatcher::LineHits(const char* pLine, size_t iLength, EMV_Variant eVariant, std::vector<long>& vHits,
                             const std::atomic<bool>* pKill) const
{
    vHits.clear();
    SDecoded decoded;
    if (IsEmpty() || !Decode(pLine, iLength, decoded, pKill))
        return;
    std::vector<SCandidate> vCandidates;
    Candidates(pLine, iLength, decoded, vCandidates, pKill);
    const bool bPreceding = m_options.bStartsWith || m_options.bWholeWord;
    long lPreviousEnd = -1;
    for (const SCandidate& candidate : vCandidates)
    {
        bool bAccept = true;
        if (bPreceding && candidate.lPos16 > 0)
        {
            if (eVariant == EMV_Find && candidate.lPos16 == lPreviousEnd)
                bAccept = false;
            else
                bAccept = !IsWordChar(decoded.vChars[candidate.iFirst - 1].uChar);
        }
        if (bAccept && FollowingPasses(decoded, candidate))
            vHits.push_back(candidate.lPos16);
        lPreviousEnd = candidate.lPos16 + m_lFindLength;
    }
}

int SearchMatcher::ReplaceInText(const std::string& sText, const std::string& sReplacement, std::string& sOut) const
{
    sOut.clear();
    if (IsEmpty())
    {
        sOut = sText;
        return 0;
    }
    SDecoded decoded;
    if (!Decode(sText.data(), sText.size(), decoded, nullptr))
        return 0;
    std::vector<SCandidate> vCandidates;
    Candidates(sText.data(), sText.size(), decoded, vCandidates, nullptr);
    const bool bPreceding = m_options.bStartsWith || m_options.bWholeWord;
    // Where the last empty replacement left the output: a word stood there.
    size_t iEmptyAt = std::string::npos;
    size_t iCopied = 0;
    int iCount = 0;
    for (const SCandidate& candidate : vCandidates)
    {
        const size_t iStart = decoded.vChars[candidate.iFirst].iByte;
        const size_t iEnd = decoded.vChars[candidate.iEnd].iByte;
        sOut.append(sText, iCopied, iStart - iCopied);
        bool bAccept = true;
        if (bPreceding)
        {
            if (iEmptyAt == sOut.size())
                bAccept = false;
            else if (!sOut.empty())
                bAccept = !IsWordChar(LastChar(sOut));
        }
        bAccept = bAccept && FollowingPasses(decoded, candidate);
        if (bAccept)
        {
            sOut += sReplacement;
            if (sReplacement.empty())
                iEmptyAt = sOut.size();
            ++iCount;
        }
        else
        {
            sOut.append(sText, iStart, iEnd - iStart);
        }
        iCopied = iEnd;
    }
    sOut.append(sText, iCopied, std::string::npos);
    return iCount;
}
