#pragma once

#include "FileNamesList.h"

#include <string>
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

    std::vector<std::vector<unsigned int>> m_vMatches;
    std::string m_sTyped;

private:
    static bool IsValidUtf8(const std::string& s);
    static size_t CharacterLength(unsigned char lead);
    static void AppendSubsequenceStep(std::string& sPattern, const std::string& sCharacter);
    bool LongerThanEveryName() const;
    bool MatchesName(const std::string& sName);
    std::vector<unsigned int> Offsets(const std::string& sName, bool bCaseSensitive) const;

    // The typed text taken byte by byte, for names that are not UTF-8.
    std::string m_sBytePattern;
    SCompiled m_byteMatcher;
    size_t m_uPatternCharacters;
};
