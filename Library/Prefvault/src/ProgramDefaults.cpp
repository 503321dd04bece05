/*
 * Looks up the built-in default of a setting by its exact name, in one table for numbers and
 * another for texts.
 */
#include "ProgramDefaults.h"

#include "ExtraSettings.h"

namespace
{
struct SIntDefault
{
    const char* pName;
    int iValue;
};

struct STextDefault
{
    const char* pName;
    const char* pValue;
};

constexpr SIntDefault kIntDefaults[] = {
    {"InitialSituation", -1},      {"PaneArrangement", 0},  {"ShowCssSaveAlert", 1}, {"ShowDailyTips", 1},
    {"AutoHidePanels", 0},         {"ShowFullPath", 0},     {"FavoriteBrowser", 0},  {"CurrentTheme", 0},
    {"ShowModifiedThemeAlert", 1}, {"ShowUserAgreement", 1}, {"LeftEditorSize", 11},  {"RightEditorSize", 11},
    {"TabSpaces", 4},
};

constexpr STextDefault kTextDefaults[] = {
    {"DefProjectLocation", ""},
    {"LeftEditorFont", kDefaultEditorFont},
    {"LeftEditorFontName", kDefaultEditorFont},
    {"RightEditorFont", kDefaultEditorFont},
    {"RightEditorFontName", kDefaultEditorFont},
    {"Placeholders", ""},
};
} // namespace

int ProgramDefaults::Int(const std::string& name)
{
    for (const SIntDefault& entry : kIntDefaults)
        if (name == entry.pName)
            return entry.iValue;
    // An unlisted name gives the same 0 as a listed one such as "ShowFullPath", so the caller
    // cannot tell them apart. "TabSpaces" gives 4.
    return 0;
}

std::string ProgramDefaults::Text(const std::string& name)
{
    for (const STextDefault& entry : kTextDefaults)
        if (name == entry.pName)
            return entry.pValue;
    // Here too, an unlisted name and a listed empty default look alike; a number's name asked for
    // as text also ends here.
    return std::string();
}
