#pragma once

#include "UpToLow.h"

#include <pcre.h>
#include <pcrecpp.h>

#include <string>
#include <vector>

// The file-name filter's answers worked out the slow way, by PCRE itself and
// a plain walk, for the filter's tests and its fuzz target.

// The byte-mode pattern the filter uses for names that are not UTF-8.
inline std::string ReferenceBytePattern(const std::string& typed)
{
    std::string pattern;
    for (char c : typed)
        pattern += "[^" + pcrecpp::RE::QuoteMeta(std::string(1, c)) + "]*" + pcrecpp::RE::QuoteMeta(std::string(1, c));
    return pattern;
}

// PCRE's own answer for one name: the anchored pattern, and the byte-mode
// pattern for names that are not UTF-8.
inline bool PcreMatches(const std::string& pattern, const std::string& bytePattern, int options, const std::string& name)
{
    auto run = [&name](const std::string& p, int o) {
        const char* error = nullptr;
        int offset = 0;
        pcre* code = pcre_compile(p.c_str(), o | PCRE_ANCHORED, &error, &offset, nullptr);
        if (!code)
            return PCRE_ERROR_NOMATCH;
        int vector[3];
        const int rc = pcre_exec(code, nullptr, name.data(), static_cast<int>(name.size()), 0, 0, vector, 3);
        pcre_free(code);
        return rc;
    };
    const int rc = run(pattern, options);
    if (rc == PCRE_ERROR_BADUTF8 || rc == PCRE_ERROR_BADUTF8_OFFSET)
        return run(bytePattern, options & ~PCRE_UTF8) >= 0;
    return rc >= 0;
}

// The byte offsets of the typed characters in the name, each the first
// after the previous one; A to Z folded when not case-sensitive.
inline std::vector<unsigned int> ReferenceOffsets(const std::string& typed, const std::string& name, bool caseSensitive)
{
    std::vector<unsigned int> offsets;
    size_t from = 0;
    for (char t : typed)
    {
        const char wanted = caseSensitive ? t : UpToLowChar(t);
        size_t i = from;
        while (i < name.size() && (caseSensitive ? name[i] : UpToLowChar(name[i])) != wanted)
            ++i;
        if (i == name.size())
            break;
        offsets.push_back(static_cast<unsigned int>(i));
        from = i + 1;
    }
    return offsets;
}
