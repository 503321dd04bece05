#pragma once

// One colour pair read from a TextMate theme; each colour 0x00BBGGRR.
struct STMColor
{
    int m_iForeground = 0;
    int m_iBackground = 0;
    bool m_bHasForeground = false;
    bool m_bHasBackground = false;
};
