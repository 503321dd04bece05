#pragma once

#include "ESM_SettingsType.h"
#include "LanguageKeywords.h"
#include "SettsBase.h"

#include <map>
#include <memory>

// The keyword sets and auto-completion lists of the editor languages, shared
// by every application of the settings file. A language is read whole on its
// first request and kept; a read that fails leaves nothing behind, so the
// next request reads again.
class LanguagesKeywords : public SettsBase
{
public:
    LanguagesKeywords();
    ~LanguagesKeywords() override;

    static int GetSettingsType() { return ESM_LanguagesKeywords; }

    // Owned by this object; null when the language cannot be read.
    LanguageKeywords* GetLanguageKeywords(int iIDLang);
    LanguageKeywords* GetEditableLanguageKeywords(int iIDLang);
    bool ReadLanguageKeywordsFromDB(int iIDLang);
    // The keyword sets and completion keys of a language: from the whole
    // language once it was read, which every edit goes through, else from a
    // lighter read of those alone, made once; null when it cannot be read.
    const LanguageKeywords* GetLanguageKeywordSets(int iIDLang);
    // Whether any keyword set of the language holds a word, the same answer
    // before and after the language is read.
    bool HasKeywords(int iIDLang) const;
    void ClearLanguageKeywordsMap();

private:
    std::map<int, std::unique_ptr<LanguageKeywords>> LanguageKeywordsMap;
    std::map<int, std::unique_ptr<LanguageKeywords>> m_mapKeywordSets;
};
