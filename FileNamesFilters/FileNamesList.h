#pragma once

#include "FileNamesCompare.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// The toolkit defines HAVE_TYPE_TRAITS, which the pattern library's header
// reads as its own and then names types that no longer exist.
#pragma push_macro("HAVE_TYPE_TRAITS")
#undef HAVE_TYPE_TRAITS
#include <pcre.h>
#include <pcrecpp.h>
#pragma pop_macro("HAVE_TYPE_TRAITS")

// The names of a project's files with their modification times, the pattern
// that filters them and their two orderings. The owner fills and reads the
// public fields directly.
class FileNamesList
{
public:
    FileNamesList();
    virtual ~FileNamesList();
    FileNamesList(const FileNamesList&) = delete;
    FileNamesList& operator=(const FileNamesList&) = delete;

    virtual void SetRegex(const std::string& sPattern);

    // The pattern compiled with the options word, built on first use.
    pcrecpp::RE* GetRegex();

    bool IsOk();
    void OrderList(bool bAlphabetical);
    // Stable sort of indices into names by the given order.
    static void SortEntries(const std::vector<FileNameEntry>& vNames, std::vector<uint32_t>& vIndices, bool bAlphabetical);

    std::vector<FileNameEntry> m_vNames;
    std::string m_sPattern;
    int32_t m_iOptions;
    std::unique_ptr<pcrecpp::RE> m_pRegex;
    std::string m_sError;

protected:
    // A pattern compiled anchored through the C interface and studied for
    // the JIT; pcrecpp offers no JIT.
    struct SCompiled
    {
        pcre* pCode = nullptr;
        pcre_extra* pExtra = nullptr;
        bool bTried = false;
        std::string sError;
    };

    static bool Compile(const std::string& sPattern, int iOptions, SCompiled& compiled);
    static void Release(SCompiled& compiled);
    // True when subject matches; false with bBadUtf8 when the subject is not
    // UTF-8 under a UTF-8 pattern.
    static bool Match(const SCompiled& compiled, const std::string& sSubject, bool& bBadUtf8);

    int EffectiveOptions() const;
    // Indices of the names in the given order, reused while the names stay
    // the same as when it was computed.
    const std::vector<uint32_t>& Order(bool bAlphabetical);
    // The same in steps, for a caller that walks the names anyway: each name
    // is compared with the remembered one, and remembered anew from the first
    // that differs. Once remembered, a name's bytes are no longer needed for
    // the order.
    void BeginRemembering();
    void RememberName(size_t uIndex)
    {
        if (m_bRememberDiffers || uIndex >= m_vOrderedTimes.size() || !SameAsOrdered(uIndex))
            RememberDifferingName(uIndex);
    }
    void FinishRemembering();
    const std::vector<uint32_t>& RememberedOrder(bool bAlphabetical);
    // Stable sort of indices into the names by the given order.
    void SortIndices(std::vector<uint32_t>& vIndices, bool bAlphabetical) const;

    SCompiled m_main;
    bool m_bByteMode;

private:
    bool SameAsOrdered(size_t uIndex) const
    {
        const FileNameEntry& entry = m_vNames[uIndex];
        const size_t from = m_vOrderedEnds[uIndex];
        const size_t size = entry.first.size();
        return entry.second == m_vOrderedTimes[uIndex] && size == m_vOrderedEnds[uIndex + 1] - from &&
               std::memcmp(entry.first.data(), m_sOrderedBytes.data() + from, size) == 0;
    }
    void RememberDifferingName(size_t uIndex);
    void KeepRemembered(size_t uCount);

    // The names the orders were computed for, in one buffer.
    std::string m_sOrderedBytes;
    std::vector<size_t> m_vOrderedEnds;
    std::vector<int64_t> m_vOrderedTimes;
    bool m_bRememberDiffers;
    std::vector<uint32_t> m_vAlphabeticalOrder;
    std::vector<uint32_t> m_vDateOrder;
};
