/*
 * Keeps the state behind a settings page for languages, their style rows, colour themes and
 * placeholders, and converts it between keyed maps and ordered lists. Languages must be loaded
 * first, then the ordinary style rows, then the extra ones, because loading ordinary rows empties
 * the lists and loading extras appends to them. Row 0 of the selected language supplies the
 * default colours; other rows carry flags saying whether they follow it. Colours are stored as
 * plain 24-bit values and get a mark when written out. Theme clicks yield an action for the caller
 * to carry out, and a switch blocked by unsaved changes is remembered until it is resumed or
 * cancelled.
 */
#include "EditorSettingsModel.h"

#include <algorithm>
#include <cstdio>

namespace
{

constexpr int kColourBits = 0xFFFFFF;
constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;

// Masks before adding the mark, so stray high bits cannot mix with it. Loading masks the mark away
// again, so a colour survives a round trip.
int Written(int iColour)
{
    return (iColour & kColourBits) | EditorSettingsModel::kWrittenColourMark;
}

// The text after the last dot of the piece's last path component.
std::string PathExtension(const std::string& piece)
{
    const size_t iSlash = piece.rfind('/');
    const std::string last = iSlash == std::string::npos ? piece : piece.substr(iSlash + 1);
    const size_t iDot = last.rfind('.');
    return iDot == std::string::npos ? std::string() : last.substr(iDot + 1);
}

// Turns "*.c;*.h" into the extensions "c" and "h". An empty piece, or one without a dot, still
// adds an entry with an empty extension, which cleanExtensions can remove later.
std::vector<LangExts> SplitPattern(const std::string& pattern)
{
    std::vector<LangExts> extensions;
    size_t iStart = 0;
    while (iStart < pattern.size())
    {
        size_t iEnd = pattern.find(';', iStart);
        if (iEnd == std::string::npos)
            iEnd = pattern.size();
        extensions.push_back({PathExtension(pattern.substr(iStart, iEnd - iStart))});
        // Steps past the semicolon. After the last piece this lands beyond the end and stops the
        // loop, and a trailing semicolon adds no extra entry.
        iStart = iEnd + 1;
    }
    return extensions;
}

std::string JoinPattern(const std::vector<LangExts>& extensions)
{
    std::string pattern;
    // The separator depends on text already being there, so the result does not start with a
    // semicolon.
    for (const LangExts& extension : extensions)
        pattern += (pattern.empty() ? "" : ";") + extension.langExtWithAsterisk();
    return pattern;
}

// Row for an ordinary style. The masks strip the written mark, so rows can be compared by their
// plain colour values.
EditorTypeData RowOf(const EditorTypeInfo& type)
{
    EditorTypeData row;
    row.typeIndex = type.TypeIndex;
    row.typeName = type.TypeName;
    row.foreground = type.Foreground & kColourBits;
    row.background = type.Background & kColourBits;
    row.fontsize = type.Fontsize;
    row.setFontStyle(type.FontStyle);
    row.lettercase = type.LetterCase;
    row.langId = type.IDLang;
    return row;
}

EditorTypeData RowOf(int iLangId, const EdExtraSett& extra)
{
    EditorTypeData row;
    row.isExtra = true;
    // The flags decide which cells colorCellClick accepts. They test the setting's key, not its
    // display name, and both colours are stored and written back whatever the flags say.
    row.hasFG = extra.SettName != "CssHighlighted";
    row.hasBG = extra.SettName != "Caret";
    row.settName = extra.SettName;
    row.typeName = extra.DisplayName;
    row.foreground = extra.Foreground & kColourBits;
    row.background = extra.Background & kColourBits;
    row.fontsize = extra.Fontsize;
    row.setFontStyle(extra.Fontstyle);
    row.langId = iLangId;
    return row;
}

// Builds the title row placed above a language's extra settings. It has no selectable colour cells
// and is left out when settings are written back.
EditorTypeData HeaderRow(int iLangId)
{
    EditorTypeData row;
    row.isExtra = true;
    row.isExtraHeader = true;
    row.hasFG = false;
    row.hasBG = false;
    row.typeName = "General";
    // These colours matter when a language has no ordinary rows: the header is then row 0, and
    // checkLangDefaultColors takes black on white as the defaults.
    row.foreground = kBlack;
    row.background = kWhite;
    row.langId = iLangId;
    return row;
}

bool EndsWithStar(const std::string& title)
{
    // The empty check must come first, since back() on an empty string is undefined.
    return !title.empty() && title.back() == '*';
}

} // namespace

// ---------------------------------------------------------------- languages and rows

// Languages of a negative position come first, in id order; the others
// follow by position, and by id where positions are shared, so none is lost.
void EditorSettingsModel::setLangInfoSettings(const std::map<int, LanguageInfo>& languages,
                                              const std::set<int>& hiddenIds)
{
    // The full map is kept, hidden languages included, so that getLangInfoSettings can return them
    // too.
    m_CurrentLangInfoMap = languages;
    std::vector<const LanguageInfo*> vFirst;
    std::vector<const LanguageInfo*> vPlaced;
    for (const auto& [iId, info] : languages)
    {
        if (hiddenIds.count(iId) != 0)
            continue;
        (info.DisplayPos < 0 ? vFirst : vPlaced).push_back(&info);
    }
    // The map was walked in id order and a stable sort keeps that order for ties: ids 3, 7 and 9
    // at positions 2, 1 and 2 come out as 7, 3, 9.
    std::stable_sort(vPlaced.begin(), vPlaced.end(),
                     [](const LanguageInfo* pA, const LanguageInfo* pB) { return pA->DisplayPos < pB->DisplayPos; });
    vFirst.insert(vFirst.end(), vPlaced.begin(), vPlaced.end());

    // The rebuilt entries start without style rows, so both row loaders have to run again after
    // this call.
    m_vLangInfos.clear();
    for (const LanguageInfo* pInfo : vFirst)
    {
        LangInfoData language;
        language.langName = pInfo->LangName;
        language.langId = pInfo->IDLang;
        language.lexer = pInfo->Lexer;
        language.folds = pInfo->Folds;
        language.styleBits = pInfo->StyleBits;
        language.displayPos = pInfo->DisplayPos;
        language.shortName = pInfo->ShortName;
        language.filePattern = SplitPattern(pInfo->FilePattern);
        m_vLangInfos.push_back(std::move(language));
    }
}

bool EditorSettingsModel::setEdTypesInfoSettings(const std::map<int, EditorTypeInfo>& types)
{
    if (m_vLangInfos.empty())
    {
        fprintf(stderr, "LangInfo must be sent before EditorTypes: setEdTypesInfoSettings\n");
        return false;
    }
    // This drops the extra rows and their header as well, so setEdExtraInfoSettings has to follow,
    // not precede.
    for (LangInfoData& language : m_vLangInfos)
        language.edTypes.clear();
    // Styles of languages that are not listed are skipped. Rows keep the map's key order, so the
    // lowest key of a language becomes row 0 and sets its default colours.
    for (const auto& entry : types)
        if (LangInfoData* pLanguage = languageWithId(entry.second.IDLang))
            pLanguage->edTypes.push_back(RowOf(entry.second));
    // An index of -1 means no choice yet and becomes the first language. An unchanged index makes
    // setSelLangIndex return early, which is why the defaults are checked separately below.
    setSelLangIndex(m_iSelLangIndex == -1 ? 0 : m_iSelLangIndex);
    // Fresh rows carry no default flags yet.
    checkLangDefaultColors();
    return true;
}

// Appends extra rows behind the ordinary ones without clearing anything. Reload the ordinary rows
// before calling it again, or the header and the settings appear twice.
bool EditorSettingsModel::setEdExtraInfoSettings(const std::map<int, std::map<std::string, EdExtraSett>>& extras)
{
    if (m_vLangInfos.empty())
    {
        fprintf(stderr, "LangInfo must be sent before EditorTypes: setEdExtraInfoSettings\n");
        return false;
    }
    for (const auto& [iLangId, settings] : extras)
    {
        LangInfoData* pLanguage = languageWithId(iLangId);
        if (pLanguage == nullptr)
            continue;
        // A language with an empty settings map gets no header.
        if (!settings.empty())
            pLanguage->edTypes.push_back(HeaderRow(iLangId));
        for (const auto& entry : settings)
            pLanguage->edTypes.push_back(RowOf(iLangId, entry.second));
    }
    setSelLangIndex(m_iSelLangIndex == -1 ? 0 : m_iSelLangIndex);
    checkLangDefaultColors();
    return true;
}

// Lays the listed languages over the stored map and returns a copy of it. Hidden languages keep
// the values they were loaded with.
std::map<int, LanguageInfo> EditorSettingsModel::getLangInfoSettings()
{
    for (const LangInfoData& language : m_vLangInfos)
    {
        LanguageInfo& info = m_CurrentLangInfoMap[language.langId];
        info.IDLang = language.langId;
        info.LangName = language.langName;
        info.Lexer = language.lexer;
        info.FilePattern = JoinPattern(language.filePattern);
        info.Folds = language.folds;
        info.StyleBits = language.styleBits;
        info.DisplayPos = language.displayPos;
        info.ShortName = language.shortName;
    }
    return m_CurrentLangInfoMap;
}

std::map<int, EditorTypeInfo> EditorSettingsModel::getEdTypesInfoSettings() const
{
    std::map<int, EditorTypeInfo> types;
    for (const LangInfoData& language : m_vLangInfos)
        for (const EditorTypeData& row : language.edTypes)
        {
            // Extra and header rows do not belong in a map keyed by type index;
            // getEdExtraInfoSettings handles the extras.
            if (row.isExtra)
                continue;
            EditorTypeInfo info;
            info.TypeIndex = row.typeIndex;
            info.TypeName = row.typeName;
            info.Foreground = Written(row.foreground);
            info.Background = Written(row.background);
            info.Fontname = row.fontname;
            info.Fontsize = row.fontsize;
            info.FontStyle = row.fontStyle();
            info.LetterCase = row.lettercase;
            info.IDLang = row.langId;
            // Type indexes must be unique across languages, since a later row with the same index
            // replaces the earlier one.
            types[row.typeIndex] = info;
        }
    return types;
}

std::map<int, std::map<std::string, EdExtraSett>> EditorSettingsModel::getEdExtraInfoSettings() const
{
    std::map<int, std::map<std::string, EdExtraSett>> extras;
    for (const LangInfoData& language : m_vLangInfos)
    {
        // Creates the entry even when no extras follow, so listed languages without extras appear
        // with an empty map.
        auto& settings = extras[language.langId];
        for (const EditorTypeData& row : language.edTypes)
        {
            // The header was made up by the loader and has no setting name, so writing it would
            // add a setting that was never loaded.
            if (!row.isExtra || row.isExtraHeader)
                continue;
            EdExtraSett extra;
            extra.IDLang = row.langId;
            extra.SettName = row.settName;
            extra.DisplayName = row.typeName;
            extra.Foreground = Written(row.foreground);
            extra.Background = Written(row.background);
            extra.Fontname = row.fontname;
            extra.Fontsize = row.fontsize;
            extra.Fontstyle = row.fontStyle();
            settings[row.settName] = extra;
        }
    }
    return extras;
}

// Gives null for an index outside the list, including -1. The pointer goes into m_vLangInfos and
// is valid until that list is rebuilt.
LangInfoData* EditorSettingsModel::selectedLanguage()
{
    return m_iSelLangIndex >= 0 && m_iSelLangIndex < static_cast<int>(m_vLangInfos.size())
               ? &m_vLangInfos[static_cast<size_t>(m_iSelLangIndex)]
               : nullptr;
}

const LangInfoData* EditorSettingsModel::selectedLanguage() const
{
    // The cast is harmless because the non-const overload reads members without changing them.
    return const_cast<EditorSettingsModel*>(this)->selectedLanguage();
}

// The range check that the cell methods rely on: a row of -1, or no selected language, gives null
// and they stop there.
EditorTypeData* EditorSettingsModel::row(int iRow)
{
    LangInfoData* pLanguage = selectedLanguage();
    if (pLanguage == nullptr || iRow < 0 || iRow >= static_cast<int>(pLanguage->edTypes.size()))
        return nullptr;
    return &pLanguage->edTypes[static_cast<size_t>(iRow)];
}

int EditorSettingsModel::GetRowCount() const
{
    const LangInfoData* pLanguage = selectedLanguage();
    return pLanguage != nullptr ? static_cast<int>(pLanguage->edTypes.size()) : 0;
}

void EditorSettingsModel::setSelLangIndex(int iIndex)
{
    // The index is stored without a range check; selectedLanguage copes with a bad one by
    // returning null.
    if (iIndex == m_iSelLangIndex)
        return;
    m_iSelLangIndex = iIndex;
    // The chosen cell is a row number in the previous language's list, so it must not carry over.
    deselectAllColors();
    checkLangDefaultColors();
}

void EditorSettingsModel::setCurLangName(const std::string& name)
{
    // Several versions of CSS and HTML share one listed language. A name that matches nothing
    // leaves the selection as it was.
    std::string listed = name;
    if (name == "CSS 3")
        listed = "CSS";
    else if (name == "HTML 4.01" || name == "HTML 5" || name == "XHTML 1")
        listed = "HTML";
    for (size_t i = 0; i < m_vLangInfos.size(); ++i)
        if (m_vLangInfos[i].langName == listed)
        {
            setSelLangIndex(static_cast<int>(i));
            return;
        }
}

LangInfoData* EditorSettingsModel::languageWithId(int iLangId)
{
    for (LangInfoData& language : m_vLangInfos)
        if (language.langId == iLangId)
            return &language;
    return nullptr;
}

// ---------------------------------------------------------------- colour cells

int EditorSettingsModel::NSColorToInt(int iRed, int iGreen, int iBlue)
{
    // Red goes into the lowest byte: 255, 128, 0 gives 0x0080FF plus the mark. Components are cut
    // to eight bits, so 256 wraps to 0.
    return (iRed & 255) | (iGreen & 255) << 8 | (iBlue & 255) << 16 | kWrittenColourMark;
}

// Returns true and fills iColour when the click lands on a cell that has a colour. Otherwise
// iColour and the earlier chosen cell stay unchanged.
bool EditorSettingsModel::colorCellClick(int iRow, int iColumn, int& iColour)
{
    EditorTypeData* pRow = row(iRow);
    if (pRow == nullptr || iColumn < 0)
        return false;
    // A click on the element name reuses the column chosen last. With a background cell chosen in
    // row 2, clicking the name in row 5 picks row 5's background.
    if (iColumn == kElementColumn)
        iColumn = m_iColorCol != -1 ? m_iColorCol : kForegroundColumn;
    bool bDefault = false;
    bool bChosen = false;
    if ((iColumn == kForegroundColumn && pRow->hasFG) || (iColumn == kBackgroundColumn && pRow->hasBG))
    {
        const bool bFG = iColumn == kForegroundColumn;
        iColour = bFG ? pRow->foreground : pRow->background;
        bDefault = bFG ? pRow->isFGDefault : pRow->isBGDefault;
        m_iColorRow = iRow;
        m_iColorCol = iColumn;
        bChosen = true;
    }
    // Row 0 defines the defaults itself, so applying them is offered from row 1 on.
    m_bApplyDefaultEnabled = m_iColorCol != -1 && !bDefault && m_iColorRow > 0;
    return bChosen;
}

void EditorSettingsModel::deselectAllColors()
{
    // With -1 here, row() returns null, so chosenColour and applyDefault have nothing to act on.
    m_iColorRow = -1;
    m_iColorCol = -1;
    m_bApplyDefaultEnabled = false;
}

// Reads the defaults from row 0 and flags the rows that match. A row that merely happens to have
// the same colour counts as default too, and will follow later changes to row 0.
void EditorSettingsModel::checkLangDefaultColors()
{
    LangInfoData* pLanguage = selectedLanguage();
    if (pLanguage == nullptr || pLanguage->edTypes.empty())
        return;
    m_iDefaultFG = pLanguage->edTypes[0].foreground;
    m_iDefaultBG = pLanguage->edTypes[0].background;
    for (size_t i = 1; i < pLanguage->edTypes.size(); ++i)
    {
        EditorTypeData& r = pLanguage->edTypes[i];
        r.isFGDefault = isEqualColor(r.foreground, m_iDefaultFG);
        r.isBGDefault = isEqualColor(r.background, m_iDefaultBG);
    }
}

void EditorSettingsModel::updateLangDefaultFGColors()
{
    // The member pointers select which colour and flag the shared routine works on.
    updateLangDefault(&EditorTypeData::foreground, &EditorTypeData::isFGDefault, m_iDefaultFG);
}

void EditorSettingsModel::updateLangDefaultBGColors()
{
    updateLangDefault(&EditorTypeData::background, &EditorTypeData::isBGDefault, m_iDefaultBG);
}

// Row 0's colour becomes the default and flows into the rows that follow it.
void EditorSettingsModel::updateLangDefault(int EditorTypeData::*pColour, bool EditorTypeData::*pIsDefault,
                                            int& rDefault)
{
    LangInfoData* pLanguage = selectedLanguage();
    if (pLanguage == nullptr || pLanguage->edTypes.empty())
        return;
    rDefault = pLanguage->edTypes[0].*pColour;
    // The flags decide, not a comparison, because row 0 already holds the new colour. If it goes
    // from black to 0x0000FF, flagged rows become 0x0000FF while an unflagged 0x00FF00 stays.
    for (size_t i = 1; i < pLanguage->edTypes.size(); ++i)
        if (pLanguage->edTypes[i].*pIsDefault)
            pLanguage->edTypes[i].*pColour = rDefault;
}

void EditorSettingsModel::setSchemeColor(int iColour, int iColumn, int iRow)
{
    EditorTypeData* pRow = row(iRow);
    if (pRow == nullptr)
        return;
    // Drops the mark that NSColorToInt adds, so the row keeps holding a plain 24-bit value.
    iColour &= kColourBits;
    if (iColumn == kForegroundColumn)
    {
        pRow->foreground = iColour;
        // Changing row 0 moves the default itself, so the rows that follow it are updated and no
        // flag is set on row 0.
        if (iRow == 0)
            return updateLangDefaultFGColors();
        pRow->isFGDefault = isEqualColor(iColour, m_iDefaultFG);
        m_bApplyDefaultEnabled = !pRow->isFGDefault;
    }
    else if (iColumn == kBackgroundColumn)
    {
        pRow->background = iColour;
        if (iRow == 0)
            return updateLangDefaultBGColors();
        pRow->isBGDefault = isEqualColor(iColour, m_iDefaultBG);
        m_bApplyDefaultEnabled = !pRow->isBGDefault;
    }
}

std::optional<int> EditorSettingsModel::chosenColour() const
{
    const EditorTypeData* pRow = const_cast<EditorSettingsModel*>(this)->row(m_iColorRow);
    if (pRow == nullptr || m_iColorCol == -1)
        return std::nullopt;
    return m_iColorCol == kForegroundColumn ? pRow->foreground : pRow->background;
}

// Resets the chosen cell to the default and sets its flag, so the row follows row 0 from then on.
// Returns false when no cell is chosen.
bool EditorSettingsModel::applyDefault()
{
    EditorTypeData* pRow = row(m_iColorRow);
    if (pRow == nullptr)
        return false;
    if (m_iColorCol == kForegroundColumn)
    {
        pRow->foreground = m_iDefaultFG;
        pRow->isFGDefault = true;
    }
    else if (m_iColorCol == kBackgroundColumn)
    {
        pRow->background = m_iDefaultBG;
        pRow->isBGDefault = true;
    }
    else
        return false;
    return true;
}

// ---------------------------------------------------------------- themes

void EditorSettingsModel::setColorThemes(const std::vector<SColorThemeInfo>& themes)
{
    m_vColorThemesInfo = themes;
    rebuildThemeTitles();
}

// Titles share their indexes with m_vColorThemesInfo. The star is put back here because rebuilding
// from the plain names loses it.
void EditorSettingsModel::rebuildThemeTitles()
{
    m_vThemeTitles.clear();
    for (const SColorThemeInfo& theme : m_vColorThemesInfo)
        m_vThemeTitles.push_back(theme.sThemeName);
    if (validThemeIndex(m_iCurrentlyModifiedIndex) != -1)
        m_vThemeTitles[static_cast<size_t>(m_iCurrentlyModifiedIndex)] += "*";
}

int EditorSettingsModel::validThemeIndex(int iIndex) const
{
    return iIndex >= 0 && iIndex < static_cast<int>(m_vColorThemesInfo.size()) ? iIndex : -1;
}

// Returns true just when this call creates the modified state. Further edits return false, so one
// theme at a time carries the change.
bool EditorSettingsModel::markSelectedThemeModified()
{
    const int iIndex = validThemeIndex(m_iSelectedTheme);
    if (m_bAnyThemesChanges || iIndex == -1 || EndsWithStar(m_vThemeTitles[static_cast<size_t>(iIndex)]))
        return false;
    m_vThemeTitles[static_cast<size_t>(iIndex)] += "*";
    m_iCurrentlyModifiedIndex = iIndex;
    m_bAnyThemesChanges = true;
    return true;
}

// Tells the caller what to do next. rPath is filled just for ETC_Import, and m_iCurrentTheme is
// left for setThemeAfterExport to update.
EditorSettingsModel::ETC_Action EditorSettingsModel::colorThemesClick(int iSelected, bool bShowAlert,
                                                                      std::string& rPath)
{
    m_iSelectedTheme = iSelected;
    if (iSelected == m_iCurrentTheme)
        return ETC_Nothing;
    if (m_bAnyThemesChanges)
    {
        // The switch is parked: the target is remembered, and resetColorThemesParams will report
        // that it still has to be finished.
        m_bClickOperationMustContinue = true;
        m_iNextSelected = iSelected;
        return bShowAlert ? ETC_ShowAlert : ETC_ForceSave;
    }
    // A parked target wins over the index passed in, and is used once. If theme 2 was clicked
    // during unsaved changes, the resumed call imports theme 2.
    const int iTarget = validThemeIndex(m_iNextSelected != -1 ? m_iNextSelected : iSelected);
    m_iNextSelected = -1;
    if (iTarget == -1)
        return ETC_Nothing;
    m_bPreviewedInEditor = true;
    rPath = m_vColorThemesInfo[static_cast<size_t>(iTarget)].sPath;
    return ETC_Import;
}

// Ends the modified state and removes the star. Returns true once if a switch was parked; its
// target stays in m_iNextSelected for the next colorThemesClick.
bool EditorSettingsModel::resetColorThemesParams()
{
    m_iCurrentlyModifiedIndex = -1;
    m_bAnyThemesChanges = false;
    rebuildThemeTitles();
    if (!m_bClickOperationMustContinue)
        return false;
    m_bClickOperationMustContinue = false;
    return true;
}

// The switch that waited behind the alert is dropped with it.
void EditorSettingsModel::cancelModificationThemesControl()
{
    // Puts the selection back on the theme being edited, whose star and unsaved state remain.
    m_iSelectedTheme = m_iCurrentlyModifiedIndex;
    m_bClickOperationMustContinue = false;
    m_iNextSelected = -1;
}

bool EditorSettingsModel::setThemeAfterExport(const std::vector<SColorThemeInfo>& themes, const std::string& path)
{
    // The index must be cleared before the new list arrives, because setColorThemes rebuilds the
    // titles and would put the star on whatever theme now has that position.
    m_iCurrentlyModifiedIndex = -1;
    m_bAnyThemesChanges = false;
    setColorThemes(themes);
    // The theme is found by path, since its position may differ in the new list. Without a match
    // the current and selected indexes stay as they were.
    for (size_t i = 0; i < themes.size(); ++i)
        if (themes[i].sPath == path)
        {
            m_iCurrentTheme = static_cast<int>(i);
            m_iSelectedTheme = m_iCurrentTheme;
            return true;
        }
    return false;
}

// ---------------------------------------------------------------- placeholders

std::vector<Placeholder> EditorSettingsModel::ParsePlaceholders(std::string text, const Placeholder& fresh)
{
    static const std::string kNameEnd = ":::";
    static const std::string kRowEnd = ";;;";
    std::vector<Placeholder> rows;
    while (!text.empty())
    {
        // Starting from fresh supplies the fields the text does not give, including the name when
        // no ":::" is found.
        Placeholder row = fresh;
        const size_t iNameEnd = text.find(kNameEnd);
        if (iNameEnd != std::string::npos)
        {
            std::string name = text.substr(0, iNameEnd);
            // Removes at most one percent sign from each end. The second empty check is needed
            // because a name of just "%" is empty by then.
            if (!name.empty() && name.front() == '%')
                name.erase(0, 1);
            if (!name.empty() && name.back() == '%')
                name.pop_back();
            row.placeholder = name;
            text.erase(0, iNameEnd + kNameEnd.size());
        }
        const size_t iRowEnd = text.find(kRowEnd);
        row.value = text.substr(0, iRowEnd);
        // Cutting off the finished row shortens the text until it is empty, which ends the loop.
        // "%a%:::1;;;%b%:::2" gives a with 1 and b with 2, and a trailing ";;;" adds no row.
        text = iRowEnd == std::string::npos ? std::string() : text.substr(iRowEnd + kRowEnd.size());
        rows.push_back(row);
    }
    return rows;
}

std::string EditorSettingsModel::BuildPlaceholders(const std::vector<Placeholder>& rows)
{
    std::string text;
    // Writes the form ParsePlaceholders reads. Nothing is escaped, so names and values must not
    // contain the separators.
    for (size_t i = 0; i < rows.size(); ++i)
        text += (i == 0 ? "%" : ";;;%") + rows[i].placeholder + "%:::" + rows[i].value;
    return text;
}

// An empty name, or one another row already uses, deletes the row and returns false. A row out of
// range also returns false but deletes nothing.
bool EditorSettingsModel::renamePlaceholder(size_t iRow, const std::string& name)
{
    if (iRow >= m_vPlaceholders.size())
        return false;
    bool bTaken = name.empty();
    // Skipping the row itself lets a rename to its present name succeed.
    for (size_t i = 0; i < m_vPlaceholders.size(); ++i)
        bTaken = bTaken || (i != iRow && m_vPlaceholders[i].placeholder == name);
    if (bTaken)
    {
        m_vPlaceholders.erase(m_vPlaceholders.begin() + static_cast<long>(iRow));
        return false;
    }
    m_vPlaceholders[iRow].placeholder = name;
    return true;
}

// ---------------------------------------------------------------- extensions and tab width

bool EditorSettingsModel::cleanExtensions()
{
    LangInfoData* pLanguage = selectedLanguage();
    if (pLanguage == nullptr)
        return false;
    std::vector<LangExts>& extensions = pLanguage->filePattern;
    bool bChanged = false;
    // Going backwards means an erase does not shift entries still to be visited, and the first of
    // several duplicates survives: "c", "", "h", "c" becomes "c", "h".
    for (size_t i = extensions.size(); i-- > 0;)
    {
        bool bDrop = extensions[i].langExt.empty();
        for (size_t j = 0; j < i && !bDrop; ++j)
            bDrop = extensions[j].langExt == extensions[i].langExt;
        if (bDrop)
        {
            extensions.erase(extensions.begin() + static_cast<long>(i));
            bChanged = true;
        }
    }
    return bChanged;
}

// Accepts one to six digits with a value of at least 1: "08" gives 8, while "0", "+4" and " 4"
// give no value. The length limit caps the number at 999999, so std::stoi cannot overflow.
std::optional<int> EditorSettingsModel::ParseTabWidth(const std::string& text)
{
    if (text.empty() || text.size() > 6 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int iWidth = std::stoi(text);
    return iWidth >= 1 ? std::optional<int>(iWidth) : std::nullopt;
}
