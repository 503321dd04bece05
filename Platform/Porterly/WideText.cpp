#include "WideText.h"

#include <glib.h>

static_assert(sizeof(wchar_t) == sizeof(gunichar), "wide characters hold UCS-4 here");

std::wstring Utf8ToWide(const std::string& sText)
{
    glong iCount = 0;
    gunichar* pWide = g_utf8_to_ucs4(sText.data(), static_cast<glong>(sText.size()), nullptr, &iCount, nullptr);
    if (pWide == nullptr)
        return std::wstring();
    std::wstring sWide(reinterpret_cast<const wchar_t*>(pWide), static_cast<size_t>(iCount));
    g_free(pWide);
    return sWide;
}

std::string WideToUtf8(const std::wstring& sText)
{
    glong iCount = 0;
    gchar* pUtf8 = g_ucs4_to_utf8(reinterpret_cast<const gunichar*>(sText.data()), static_cast<glong>(sText.size()), nullptr,
                                  &iCount, nullptr);
    if (pUtf8 == nullptr)
        return std::string();
    std::string sUtf8(pUtf8, static_cast<size_t>(iCount));
    g_free(pUtf8);
    return sUtf8;
}
