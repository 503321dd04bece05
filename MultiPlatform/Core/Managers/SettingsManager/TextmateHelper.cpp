/*
 * Reads a TextMate theme, a property list, into a map from editor style names to colors.
 * ParseTextMateScheme checks the whole document first and then applies its items in file order:
 * the global item sets the defaults and resets the styles to them, and each scope item is run
 * through a table of rules that decides which styles take its color. Colors left out are filled
 * from the current defaults, so the global item has to come before the scope items that rely on
 * it. GetParsedScheme hands out a copy of the map.
 */
#include "TextmateHelper.h"

#include "PropertyList/PropertyList.h"
#include "TextFile/TextFile.h"

#include <cctype>
#include <memory>
#include <vector>

namespace
{
// These are the keys of the result map. A style used in a rule must be spelled as it is here:
// Store would accept a misspelt name and add a new entry, while the intended style kept its
// default.
const char* const kStyleNames[] = {
    "Normal",
    "Tag",
    "Att",
    "Num",
    "String",
    "HTMLEntity",
    "Comment",
    "JavaScript",
    "Functions",
    "JSFunctions",
    "Keywords",
    "JSKeywords",
    "JSValues",
    "Symbols",
    "PHP",
    "PHPStrings",
    "PHPFunctions",
    "PHPNumbers",
    "PHPKeywords",
    "PHPVariables",
    "PHPOperators",
    "Scripts",
    "ScriptFunction",
    "ScriptValues",
    "RegExp",
    "Invalid",
    "CSSClass",
    "CSSID",
    "CSSPseudoClass",
    "CSSProperties",
    "CSSValues",
    "CSSImportant",
    "CSSAttribute",
    "CSSDirectives",
    "RubyStringVar",
    "RubyFunction",
    "RubyNumbers",
    "RubyVariables",
    "RubyOperators",
    "PerlStringVar",
    "PerlFunction",
    "PerlNumbers",
    "PerlVariables",
    "PerlOperators",
    "PythonChar",
    "PythonKeyword",
    "PythonTripleString",
    "PythonTripleDouble",
    "PythonClass",
    "PythonIdentifiers",
    "PythonStringEOL",
    "CNum",
    "CKeyword",
    "CString",
    "CChar",
    "Cuuid",
    "CPreProc",
    "COperators",
    "CIdentifiers",
    "CError",
    "CVerbatim",
    "CRegExp",
    "CStandardValues",
    "CGlobalClass",
    "Bookmarks",
    "Caret",
    "Folding",
    "LineNum",
};

// Reset with the others, though no rule and no mapping names them.
const char* const kMoreResetNames[] = {"RubyString", "CDoxygenLine", "CDoxygenWord"};

// A plain, case-sensitive substring search with no regard for word borders. That is why several
// rules pair it with a negated test for a longer text.
bool Has(const std::string& sScope, const char* pText)
{
    return sScope.find(pText) != std::string::npos;
}

// Says what a matching rule may write. The second mode depends on the rule just before it, the
// last two on a mark that lasts for the whole file.
enum ETR_Write
{
    ETR_Always,
    ETR_UnlessPreviousMatched, // the rule before it matched this item: write nothing
    ETR_TagWhileUnmarked,      // "Tag" only until a specific tag or attribute rule has written
    ETR_WhenGivenThenMark,     // only when the item gives a colour; then set the tag mark
};

// One line of the table: a test on the item's scope text, the styles that take the color when it
// passes, and the condition for writing. The tests are plain function pointers, so their lambdas
// cannot capture anything.
struct SScopeRule
{
    bool (*m_pMatches)(const std::string& s);
    std::vector<const char*> m_vStyles;
    ETR_Write m_eWrite;
};

// The rules are tried from top to bottom and one scope may match several; where two write the same
// style, the later one wins. The storage rule must stay directly after the keyword rule, because
// its mode looks at that neighbour: "keyword, constant, storage, x" colors Symbols and PHPKeywords
// but leaves Keywords alone.
const std::vector<SScopeRule>& ScopeRules()
{
    static const std::vector<SScopeRule> kRules = {
        {[](const std::string& s) { return s == "comment" || (Has(s, "comment,") && !Has(s, ".comment,")); },
         {"Comment"},
         ETR_Always},
        {[](const std::string& s) { return s == "constant" || Has(s, "constant.character") || Has(s, "constant.other"); },
         {"HTMLEntity", "CKeyword"},
         ETR_Always},
        {[](const std::string& s) { return s == "constant.numeric"; }, {"Num"}, ETR_Always},
        {[](const std::string& s) { return s == "variable" || (Has(s, "variable.other") && !Has(s, "variable.other.")); },
         {"PHPVariables"},
         ETR_Always},
        {[](const std::string& s) { return s == "text source" || s == "source" || (Has(s, "meta.brace.") && Has(s, ".js")); },
         {"PHPOperators"},
         ETR_Always},
        {[](const std::string& s) { return s == "keyword" || Has(s, "keyword,"); }, {"Symbols", "PHPKeywords"}, ETR_Always},
        {[](const std::string& s) { return s == "storage" || Has(s, "storage,"); }, {"Keywords"}, ETR_UnlessPreviousMatched},
        {[](const std::string& s) { return Has(s, "keyword, storage") || Has(s, "storage, keyword"); },
         {"Symbols", "PHPFunctions", "Keywords"},
         ETR_Always},
        {[](const std::string& s) { return s == "keyword.control.js"; }, {"JSKeywords"}, ETR_Always},
        {[](const std::string& s) { return s == "support.function" || s == "entity.name.function"; }, {"Functions"}, ETR_Always},
        {[](const std::string& s) { return Has(s, ".function.js"); }, {"JSFunctions"}, ETR_Always},
        {[](const std::string& s) { return s == "string" || Has(s, "string -") || (Has(s, "string,") && !Has(s, "meta")); },
         {"String"},
         ETR_Always},
        {[](const std::string& s)
         {
             // General tag scopes. They fill both styles, but give way on "Tag" once a more
             // specific rule has set the mark.
             return Has(s, "meta.tag, declaration.tag") || Has(s, "meta.tag, meta.tag entity") ||
                    Has(s, "meta.tag.inline.any.html") || s == "entity.name" || s == "entity";
         },
         {"Tag", "Att"},
         ETR_TagWhileUnmarked},
        {[](const std::string& s) { return Has(s, "entity.name.tag") && !Has(s, "meta."); }, {"Tag"}, ETR_WhenGivenThenMark},
        {[](const std::string& s)
         {
             // The tests with a trailing dot turn away longer scopes:
             // "entity.other.attribute-name" matches, while "entity.other.attribute-name.id.css"
             // does not and is left to the CSSID rule below.
             return s == "entity.other.attribute-name.html" ||
                    (Has(s, "entity.other.attribute-name") && !Has(s, "entity.other.attribute-name.")) ||
                    (Has(s, "entity.other") && !Has(s, "entity.other."));
         },
         {"Att"},
         ETR_WhenGivenThenMark},
        {[](const std::string& s) { return s == "invalid.illegal" || s == "invalid"; }, {"Invalid"}, ETR_Always},
        {[](const std::string& s) { return s == "string.regexp"; }, {"RegExp"}, ETR_Always},
        {[](const std::string& s) { return s == "meta.selector.css entity.name.tag"; }, {"CSSAttribute"}, ETR_Always},
        {[](const std::string& s) { return Has(s, ".attribute-name.tag.pseudo-class"); }, {"CSSPseudoClass"}, ETR_Always},
        {[](const std::string& s) { return Has(s, ".attribute-name.id"); }, {"CSSID"}, ETR_Always},
        {[](const std::string& s) { return Has(s, ".attribute-name.class"); }, {"CSSClass"}, ETR_Always},
        {[](const std::string& s) { return Has(s, ".type.property-name.css") || Has(s, "support.type"); },
         {"CSSProperties"},
         ETR_Always},
        {[](const std::string& s) { return Has(s, ".constant.property-value.css") || Has(s, "support.constant"); },
         {"CSSValues"},
         ETR_Always},
        {[](const std::string& s) { return Has(s, "variable.language.ruby"); }, {"RubyVariables"}, ETR_Always},
        {[](const std::string& s) { return Has(s, "name.function.ruby"); }, {"RubyFunction"}, ETR_Always},
        {[](const std::string& s) { return Has(s, ".numeric.ruby"); }, {"RubyNumbers"}, ETR_Always},
        {[](const std::string& s) { return Has(s, "variable.language.perl") || Has(s, ".variable.perl"); },
         {"PerlVariables"},
         ETR_Always},
        {[](const std::string& s) { return Has(s, "name.function.perl") || Has(s, "support.function.perl"); },
         {"PerlFunction"},
         ETR_Always},
        {[](const std::string& s) { return Has(s, ".numeric.perl"); }, {"PerlNumbers"}, ETR_Always},
        {[](const std::string& s) { return s == "entity"; }, {"CIdentifiers"}, ETR_Always},
        {[](const std::string& s) { return s == " meta.preprocessor.c"; }, {"CPreProc"}, ETR_Always},
    };
    return kRules;
}

// "#RRGGBB", perhaps followed by more (an alpha pair), as 0x00BBGGRR.
bool ReadColor(const PropertyList* pSettings, const char* pKey, int& iColor)
{
    // A missing settings dictionary, key or string all count as "no color given", and iColor is
    // then left untouched.
    const PropertyList* pValue = pSettings ? pSettings->Find(pKey) : nullptr;
    if (!pValue || !pValue->IsString())
        return false;
    const std::string& sText = pValue->GetString();
    // The short form "#FFF" is refused here, having fewer than seven characters.
    if (sText.size() < 7 || sText[0] != '#')
        return false;
    // All six digits are checked beforehand because std::stoul would throw on "zz" and stop early,
    // without an error, on "12zz".
    for (size_t i = 1; i <= 6; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(sText[i])))
            return false;
    const int iRgb = static_cast<int>(std::stoul(sText.substr(1, 6), nullptr, 16));
    // Swaps red and blue: "#FF8000" is read as 0xFF8000 and becomes 0x0080FF, with green staying
    // in the middle.
    iColor = ((iRgb & 0xFF) << 16) | (iRgb & 0xFF00) | ((iRgb >> 16) & 0xFF);
    return true;
}

bool IsStringOrAbsent(const PropertyList& dictionary, const char* pKey)
{
    const PropertyList* pValue = dictionary.Find(pKey);
    return !pValue || pValue->IsString();
}

// Checks types, not contents. Later code relies on it: ApplyScopeItem calls GetString on the scope
// without testing it. A badly written color passes here and is simply read as not given.
bool IsThemeItem(const PropertyList& item)
{
    if (!item.IsDictionary() || !IsStringOrAbsent(item, "name") || !IsStringOrAbsent(item, "scope"))
        return false;
    const PropertyList* pSettings = item.Find("settings");
    if (!pSettings)
        return true;
    return pSettings->IsDictionary() && IsStringOrAbsent(*pSettings, "foreground") &&
           IsStringOrAbsent(*pSettings, "background") && IsStringOrAbsent(*pSettings, "caret");
}

// The whole document is checked before any style changes.
bool IsTheme(const PropertyList& root)
{
    if (!root.IsDictionary())
        return false;
    const PropertyList* pItems = root.Find("settings");
    // A dictionary without "settings" is accepted as a theme with no items.
    if (!pItems)
        return true;
    if (!pItems->IsArray())
        return false;
    for (const auto& pItem : pItems->GetItems())
        if (!IsThemeItem(*pItem))
            return false;
    return true;
}
} // namespace

void GetColor(const PropertyList* pSettings, STMColor& color, bool bCaret)
{
    // Cleared first, so nothing from an earlier use of the struct remains when a key is missing.
    color = STMColor();
    if (bCaret)
    {
        color.m_bHasForeground = ReadColor(pSettings, "caret", color.m_iForeground);
        // For the caret only one color is read from the file; the background gets this fixed value
        // instead.
        color.m_iBackground = 1;
        return;
    }
    color.m_bHasForeground = ReadColor(pSettings, "foreground", color.m_iForeground);
    color.m_bHasBackground = ReadColor(pSettings, "background", color.m_iBackground);
}

TextmateHelper::TextmateHelper() = default;

TextmateHelper::~TextmateHelper() = default;

bool TextmateHelper::Init()
{
    // Later calls do nothing, so colors that have already been parsed survive a repeated Init.
    if (m_bInitialised)
        return true;
    for (const char* pName : kStyleNames)
        m_mStyles[pName] = STMColor();
    m_bInitialised = true;
    return true;
}

// Gives each listed style the current default pair, replacing whatever was stored. The has-flags
// stay as STMColor() makes them, because these colors are inherited, not given by an item.
void TextmateHelper::InitResultsWithDefaultColors()
{
    STMColor color;
    color.m_iForeground = m_iDefaultForeground;
    color.m_iBackground = m_iDefaultBackground;
    for (const char* pName : kStyleNames)
        Store(pName, color);
    for (const char* pName : kMoreResetNames)
        Store(pName, color);
}

// False means that the file could not be read within the size limit, did not parse or was not
// built like a theme; the stored styles are then unchanged.
bool TextmateHelper::ParseTextMateScheme(const std::string& sPath)
{
    std::string sBytes;
    std::string sError;
    if (!TextFile::ReadBytesAtMost(sPath, kMaxFileSize, sBytes, sError))
        return false;
    const std::unique_ptr<PropertyList> pRoot = PropertyList::Parse(sBytes, sError);
    if (!pRoot || !IsTheme(*pRoot))
        return false;
    const PropertyList* pItems = pRoot->Find("settings");
    if (!pItems)
        return true;
    // Lives outside the loop because it must carry over from one item to the next: once
    // "entity.name.tag" has given a color, a later "meta.tag.inline.any.html" item changes only
    // Att.
    bool bTagMark = false;
    for (const auto& pItem : pItems->GetItems())
    {
        // "name" is only a label: an item with a scope is a scope item, named
        // or not, and only an item with neither is the global one.
        if (pItem->Find("scope"))
            ApplyScopeItem(*pItem, bTagMark);
        else if (!pItem->Find("name"))
            ApplyGlobalItem(*pItem);
    }
    return true;
}

// Stores the new defaults before the reset that reads them. The reset covers the whole style list,
// so scope colors applied before this item are lost.
void TextmateHelper::ApplyGlobalItem(const PropertyList& item)
{
    const PropertyList* pSettings = item.Find("settings");
    STMColor color;
    GetColor(pSettings, color, false);
    Store("Normal", color);
    m_iDefaultForeground = color.m_iForeground;
    m_iDefaultBackground = color.m_iBackground;
    InitResultsWithDefaultColors();
    // The caret is handled after the reset, which would otherwise overwrite it. If its color is
    // absent or unreadable, it keeps the default pair.
    if (!pSettings || !pSettings->Find("caret"))
        return;
    STMColor caret;
    GetColor(pSettings, caret, true);
    if (caret.m_bHasForeground)
        Store("Caret", caret);
}

// Works out one complete color pair for the item and offers it to each rule in turn. bTagMark is
// both read and set here on behalf of the later items.
void TextmateHelper::ApplyScopeItem(const PropertyList& item, bool& bTagMark)
{
    const std::string& sScope = item.Find("scope")->GetString();
    STMColor given;
    GetColor(item.Find("settings"), given, false);
    const bool bGiven = given.m_bHasForeground || given.m_bHasBackground;
    // Fills the gaps but leaves the flags as they were. With a default background of 0x101010, an
    // item giving only "#FF0000" stores foreground 0x0000FF and background 0x101010, with only the
    // foreground marked as given.
    STMColor color = given;
    if (!color.m_bHasForeground)
        color.m_iForeground = m_iDefaultForeground;
    if (!color.m_bHasBackground)
        color.m_iBackground = m_iDefaultBackground;
    bool bPreviousMatched = false;
    for (const SScopeRule& rule : ScopeRules())
    {
        bool bMatched = rule.m_pMatches(sScope);
        // A suppressed match is recorded as no match, so it cannot in turn suppress the rule after
        // it.
        if (rule.m_eWrite == ETR_UnlessPreviousMatched && bPreviousMatched)
            bMatched = false;
        bPreviousMatched = bMatched;
        // An item without any color still matches the other rules and sets their styles to the
        // defaults, but it must not claim "Tag" or "Att" through a specific rule.
        if (!bMatched || (rule.m_eWrite == ETR_WhenGivenThenMark && !bGiven))
            continue;
        // The mark holds back only "Tag"; the other style of the same rule is still written. The
        // std::string makes this a comparison of text, not of pointers.
        for (const char* pStyle : rule.m_vStyles)
            if (!(rule.m_eWrite == ETR_TagWhileUnmarked && bTagMark && std::string(pStyle) == "Tag"))
                Store(pStyle, color);
        if (rule.m_eWrite == ETR_WhenGivenThenMark)
            bTagMark = true;
    }
    // No rule writes these three styles, so they simply follow the defaults in force.
    STMColor defaults;
    defaults.m_iForeground = m_iDefaultForeground;
    defaults.m_iBackground = m_iDefaultBackground;
    for (const char* pStyle : {"Bookmarks", "Folding", "LineNum"})
        Store(pStyle, defaults);
}

void TextmateHelper::Store(const char* pName, const STMColor& color)
{
    m_mStyles[pName] = color;
}

// Replaces the destination entirely, so entries it held before are gone, and later parsing does
// not affect the copy.
void TextmateHelper::GetParsedScheme(std::map<std::string, STMColor>& mDestination) const
{
    mDestination = m_mStyles;
}
