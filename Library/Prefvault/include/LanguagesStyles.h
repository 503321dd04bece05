#pragma once

#include "ESM_SettingsType.h"
#include "LanguageStyles.h"
#include "SettsBase.h"

#include <map>

// The style tables of the editor languages, each read on its first request
// and never written. A table once read is kept in place for the life of the
// object, so the slots it hands out by pointer stay valid; a failed read
// leaves nothing behind and the next request reads again.
class LanguagesStyles : public SettsBase
{
public:
    LanguagesStyles();
    ~LanguagesStyles() override;

    static int GetSettingsType() { return ESM_LanguagesStyles; }

    // The language's slots with rCount 128, or null with rCount 0.
    const SStyleSlot* GetLanguageStyles(int iIDLang, unsigned long& rCount);
    bool GetLanguageStyles(int iIDLang, LanguageStyles& rOut);
    // True when the language is read; a language read before is kept as it is.
    bool ReadLanguageStyleFromDB(int iIDLang);

private:
    std::map<int, LanguageStyles> m_mapLanguageStyles;
};
