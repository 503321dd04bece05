#include "FileNamesCompare.h"
#include "FileNamesMatchedList.h"
#include "FileNamesReference.h"
#include "FuzzInput.h"

#include <algorithm>
#include <string>

namespace
{
// A typed text that is not UTF-8 makes the filter work byte by byte.
int EffectiveOptions(const std::string& sPattern, int iOptions)
{
    const char* szError = nullptr;
    int iOffset = 0;
    pcre* pCode = pcre_compile(sPattern.c_str(), iOptions, &szError, &iOffset, nullptr);
    if (pCode)
    {
        pcre_free(pCode);
        return iOptions;
    }
    return iOptions & ~PCRE_UTF8;
}
} // namespace

// Input: an options byte, the typed text up to a NUL, then the names split
// at NUL bytes, each cut to the file system's 255 bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const uint32_t uFlags = input.TakeInt(0xFF);
    const int iOptions = ((uFlags & 1) ? PCRE_UTF8 : 0) | ((uFlags & 2) ? PCRE_CASELESS : 0);
    const bool bCaseSensitive = (uFlags & 4) != 0;
    const bool bAlphabetical = (uFlags & 8) != 0;
    const std::string sTyped = input.TakeField();
    std::vector<FileNameEntry> vNames;
    int64_t iTime = 0;
    for (std::string& sName : input.TakeFields())
        vNames.emplace_back(sName.substr(0, 255), ++iTime);

    FileNamesMatchedList list;
    list.m_vNames = vNames;
    list.m_iOptions = iOptions;
    list.SetRegex(sTyped);
    if (!list.Execute(bCaseSensitive, bAlphabetical))
        return 0;
    LW_FUZZ_CHECK(list.m_vMatches.size() == list.m_vNames.size());

    const std::string sBytePattern = ReferenceBytePattern(sTyped);
    const int iReferenceOptions = EffectiveOptions(list.m_sPattern, iOptions);
    std::vector<FileNameEntry> vExpected;
    for (const FileNameEntry& entry : vNames)
        if (PcreMatches(list.m_sPattern, sBytePattern, iReferenceOptions, entry.first))
            vExpected.push_back(entry);
    std::vector<FileNameEntry> vKept = list.m_vNames;
    std::sort(vExpected.begin(), vExpected.end());
    std::sort(vKept.begin(), vKept.end());
    LW_FUZZ_CHECK(vKept == vExpected);
    for (size_t i = 0; i < list.m_vNames.size(); ++i)
        LW_FUZZ_CHECK(list.m_vMatches[i] == ReferenceOffsets(sTyped, list.m_vNames[i].first, bCaseSensitive));
    return 0;
}
