#pragma once

#include "FileNamesList.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// Keeps the names in which the typed characters occur in order, not
// necessarily next to each other, with the byte offsets of those characters.
class FileNamesMatchedList : public FileNamesList
{
public:
    FileNamesMatchedList();
    ~FileNamesMatchedList() override;

    void SetRegex(const std::string& sTyped) override;
    virtual bool Execute(bool bCaseSensitive, bool bAlphabetical);

    // The same filter over names the caller keeps, one name at a time. Begin
    // after SetRegex and m_iOptions: false when the pattern is not usable.
    // Keeps answers whether Execute would keep the name, and appends the
    // match points Execute would give it.
    bool Begin(bool bCaseSensitive);
    bool Keeps(const std::string& sName, std::vector<unsigned int>& vOffsets);

    std::vector<std::vector<unsigned int>> m_vMatches;
    std::string m_sTyped;

    // Bytes of the character a lead byte starts, by the rule the match
    // points count characters with.
    static size_t CharacterLength(unsigned char lead);

private:
    static size_t Utf8Sequence(const unsigned char* p, size_t uLeft, uint32_t& uCode);
    static bool IsValidUtf8(const std::string& s);
    static void AppendSubsequenceStep(std::string& sPattern, const std::string& sCharacter);
    bool LongerThanEveryName() const;
    bool MatchesName(const std::string& sName);
    bool PrepareDirectWalk();
    // 1 or 0 when the name is decided without PCRE, -1 when PCRE must decide.
    int MatchesDirectly(const std::string& sName, bool& bOffsetsSet);
    int MatchesLongAscii(const std::string& sName) const;
    int MatchesDirectlyBeyondAscii(const std::string& sName);
    bool RelatesToTyped(const std::string& sName, size_t uAt, size_t uLength, uint32_t uCode);
    void AppendOffsets(const std::string& sName, bool bCaseSensitive);

    // The typed text taken byte by byte, for names that are not UTF-8.
    std::string m_sBytePattern;
    SCompiled m_byteMatcher;
    size_t m_uPatternCharacters;

    // The pattern built from the typed text, and that text folded for the
    // direct walk, with the walk's view of the options.
    std::string m_sTypedPattern;
    std::string m_sDirectTyped;
    std::string m_sDirectMasks;
    bool m_bDirectCaseless;
    bool m_bDirectUtf8;
    bool m_bOffsetsFromWalk;
    // What Begin prepared for Keeps.
    bool m_bKeepEvery = false;
    bool m_bDirectWalk = false;
    bool m_bCaseSensitive = false;
    // Whether PCRE relates a non-ASCII code point to a typed character.
    std::unordered_map<uint32_t, bool> m_mRelated;
    SCompiled m_relatedLiteral;
    SCompiled m_relatedOther;

    // Scratch kept between keystrokes so that their storage is reused: each
    // name's slot among the survivors, the survivors' offsets in load order
    // in one buffer with where each one's start, and the kept names.
    std::vector<uint32_t> m_vSlotOfName;
    std::vector<unsigned int> m_vFlatOffsets;
    std::vector<size_t> m_vOffsetStart;
    std::vector<uint32_t> m_vSurvivors;
    std::vector<FileNameEntry> m_vKept;
};
