#pragma once

#include "SStyleSlot.h"

#include <array>

class SharedSettsDB;

// The style table of one language, read from TEditorStyles.
class LanguageStyles
{
public:
    static constexpr int kSlotCount = 128;

    LanguageStyles();

    // Rows whose StyleIndex lies outside the table are skipped. Loaded only
    // when every row was read.
    bool ReadFromDB();

    std::array<SStyleSlot, kSlotCount> m_aStyles;
    bool m_bLoaded;
    int m_iIDLang;
    SharedSettsDB* m_pDB;
};
