/*
 * Keeps the language records of one table in a map by id and answers questions about them: by id,
 * by name, by file name, in display order. Readers call ReadFromDB first, which does its work once
 * and tries again on the next call if it failed. The lowered patterns are a second cache derived
 * from the map, so whatever changes the map must clear them too. Writing goes through one
 * transaction, and a failed write drops both caches.
 */
#include "LanguagesInfo.h"

#include "CppSQLite3.h"
#include "SharedSettsDB.h"
#include "UtilFuncs.h"
#include "WriteTransaction.h"

#include <string_view>

namespace
{
const char* const kTable = "TEditorLangs";

// The entries of a pattern text: each runs up to the next ";", and a ";" at
// the very end opens no further entry.
std::vector<std::string> PatternEntries(const std::string& sPattern)
{
    std::vector<std::string> vEntries;
    size_t iStart = 0;
    // For example "*.cpp;*.h;" gives "*.cpp" and "*.h", while "*.cpp;;*.h" gives an empty entry
    // between the two. An empty text gives no entries.
    while (iStart < sPattern.size())
    {
        size_t iEnd = sPattern.find(';', iStart);
        if (iEnd == std::string::npos)
            iEnd = sPattern.size();
        vEntries.push_back(sPattern.substr(iStart, iEnd - iStart));
        iStart = iEnd + 1;
    }
    return vEntries;
}

// A name lowered for matching: ASCII by itself (no allocation for a short
// name), anything else through the full Unicode lowering.
std::string LoweredName(const std::string& sPath, size_t iStart)
{
    std::string sName(sPath, iStart);
    for (char& c : sName)
    {
        // The bytes before this one may be lowered already, which does not change what the full
        // lowering returns.
        if (static_cast<unsigned char>(c) >= 0x80)
            return Utf8Lower(sName);
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    }
    return sName;
}

bool EndsWith(std::string_view s, std::string_view sEnd)
{
    return s.size() >= sEnd.size() && s.compare(s.size() - sEnd.size(), sEnd.size(), sEnd) == 0;
}

bool StartsWith(std::string_view s, std::string_view sStart)
{
    return s.size() >= sStart.size() && s.compare(0, sStart.size(), sStart) == 0;
}

// The three forms a file name can take in a pattern: itself, its stem with
// ".*", and "*." with its extension; compared in place, with no copies.
struct SNameForms
{
    // The members are views into the caller's string, which must outlive this object.
    // "archive.tar.gz" gives the stem "archive.tar" and the extension "gz"; "makefile" has no dot,
    // so its stem is the whole name and its extension is empty.
    explicit SNameForms(std::string_view sName) : sWhole(sName)
    {
        const size_t iDot = sName.rfind('.');
        sStem = iDot == std::string::npos ? sName : sName.substr(0, iDot);
        sExt = iDot == std::string::npos ? std::string_view() : sName.substr(iDot + 1);
    }
    // Both sides lowered.
    bool Match(std::string_view sEntry) const
    {
        // For "main.cpp" the entries "main.cpp", "main.*" and "*.cpp" match. A name without a dot
        // still matches its own stem form, as "makefile" does with "makefile.*". The "*" has a
        // meaning only in these two places; elsewhere it is compared as a plain character.
        return sEntry == sWhole || (EndsWith(sEntry, ".*") && sEntry.substr(0, sEntry.size() - 2) == sStem) ||
               (StartsWith(sEntry, "*.") && sEntry.substr(2) == sExt);
    }
    std::string_view sWhole;
    std::string_view sStem;
    std::string_view sExt;
};
} // namespace

LanguagesInfo::LanguagesInfo() : m_bLoaded(false) {}

LanguagesInfo::~LanguagesInfo() = default;

void LanguagesInfo::ReadFromDB()
{
    // Once loaded, the map is not read again until a failed write resets the flag.
    if (m_bLoaded || m_pDB == nullptr)
        return;
    m_mapLanguagesInfo.clear();
    m_vLoweredPatterns.clear();
    const std::string sSQL = std::string("SELECT * FROM ") + kTable;
    if (!m_pDB->ExecQuery(kTable, sSQL.c_str()))
        return;
    for (; !m_pDB->EndOfQuery(); m_pDB->NextRowQuery())
    {
        LanguageInfo oLang;
        oLang.IDLang = m_pDB->GetIntFieldQuery("IDLang", 0);
        oLang.LangName = m_pDB->GetStringFieldQuery("LangName", "");
        oLang.Lexer = m_pDB->GetIntFieldQuery("Lexer", 0);
        oLang.FilePattern = m_pDB->GetStringFieldQuery("FilePattern", "");
        oLang.Folds = m_pDB->GetIntFieldQuery("Folds", 0);
        oLang.StyleBits = m_pDB->GetIntFieldQuery("StyleBits", 0);
        oLang.DisplayPos = m_pDB->GetIntFieldQuery("DisplayPos", -1);
        oLang.ShortName = m_pDB->GetStringFieldQuery("ShortName", "");
        // If two rows carry the same id, the later one replaces the earlier.
        m_mapLanguagesInfo[oLang.IDLang] = oLang;
    }
    if (!FinishQuery(m_pDB))
    {
        // A part of the table must not pass for the whole of it, so the rows read so far are
        // dropped and the flag stays false for another try.
        m_mapLanguagesInfo.clear();
        return;
    }
    m_bLoaded = true;
}

std::map<int, LanguageInfo> LanguagesInfo::GetLanguagesInfoMap()
{
    ReadFromDB();
    return m_mapLanguagesInfo;
}

bool LanguagesInfo::SetLanguagesInfoMap(const std::map<int, LanguageInfo>& mapLanguages)
{
    m_mapLanguagesInfo = mapLanguages;
    // The patterns were built from the old map; kept, they would go on matching file names against
    // replaced records.
    m_vLoweredPatterns.clear();
    return WriteToDB();
}

bool LanguagesInfo::WriteToDB()
{
    if (m_pDB == nullptr)
        return false;
    // An empty map counts as written and leaves the table's rows as they are; nothing here deletes
    // a row.
    if (m_mapLanguagesInfo.empty())
        return true;
    if (RunInTransaction(m_pDB, [this] { return WriteRows(); }))
        return true;
    // The map now holds values the table did not take. Dropping it makes the next reader load the
    // stored rows again.
    m_bLoaded = false;
    m_mapLanguagesInfo.clear();
    m_vLoweredPatterns.clear();
    return false;
}

// The key selects the row; the record's own id is what is written.
bool LanguagesInfo::WriteRows()
{
    static const std::vector<std::string> vFields = {"IDLang", "LangName",  "Lexer",      "FilePattern",
                                                     "Folds",  "StyleBits", "DisplayPos", "ShortName"};
    CppSQLite3Buffer oWhere;
    for (const auto& rEntry : m_mapLanguagesInfo)
    {
        const LanguageInfo& r = rEntry.second;
        const std::vector<std::string> vValues = {IntToStr(r.IDLang),     r.LangName,        IntToStr(r.Lexer),
                                                  r.FilePattern,          IntToStr(r.Folds), IntToStr(r.StyleBits),
                                                  IntToStr(r.DisplayPos), r.ShortName};
        // The first row that fails ends the loop, and the false result tells the surrounding
        // transaction that the write did not succeed.
        if (!m_pDB->UpdateTable(kTable, vFields, vValues, oWhere.format("%s=%d", "IDLang", rEntry.first)))
            return false;
    }
    return true;
}

bool LanguagesInfo::GetLanguageInfo(int iIDLang, LanguageInfo& rOut)
{
    ReadFromDB();
    auto found = m_mapLanguagesInfo.find(iIDLang);
    // For an unknown id rOut keeps what the caller had in it.
    if (found == m_mapLanguagesInfo.end())
        return false;
    rOut = found->second;
    return true;
}

// The name must match exactly, case included. If several languages share it, the one with the
// lowest key is found, and -1 means none.
int LanguagesInfo::GetLangId(const std::string& sName)
{
    ReadFromDB();
    for (const auto& rEntry : m_mapLanguagesInfo)
    {
        if (rEntry.second.LangName == sName)
            return rEntry.second.IDLang;
    }
    return -1;
}

// A whole site's files are asked about at once: the patterns are split and
// lowered once, and each name once per question.
int LanguagesInfo::GetLangIdByExtension(const std::string& sFileName)
{
    ReadFromDB();
    // An empty list means not built yet. It is filled in id order, and that order decides which
    // language wins when two patterns fit the same name.
    if (m_vLoweredPatterns.empty())
        for (const auto& rEntry : m_mapLanguagesInfo)
            for (const std::string& sEntry : PatternEntries(rEntry.second.FilePattern))
                m_vLoweredPatterns.emplace_back(rEntry.first, Utf8Lower(sEntry));
    // Patterns name files, not folders: a dot in a folder name is no extension.
    const size_t iSlash = sFileName.rfind('/');
    // "src/v1.2/Makefile" is reduced to "makefile"; taken whole, it would seem to have the
    // extension "2/makefile". The string is named here because the forms below point into it.
    const std::string sLowered = LoweredName(sFileName, iSlash == std::string::npos ? 0 : iSlash + 1);
    const SNameForms oForms(sLowered);
    int iWildcard = -1;
    for (const auto& [iLangID, sEntry] : m_vLoweredPatterns)
    {
        // A catch-all is only remembered, so a specific entry further on still wins. With several
        // catch-alls the last one, from the highest id, is returned; with none the result is -1.
        if (sEntry == "*.*" || sEntry == ".*")
            iWildcard = iLangID;
        else if (oForms.Match(sEntry))
            return iLangID;
    }
    return iWildcard;
}

bool LanguagesInfo::GetLanguagesNames(std::vector<std::string>& rvNames)
{
    ReadFromDB();
    rvNames.clear();
    // Equal positions keep the id order in which they are inserted.
    std::multimap<int, std::string> mapPlaced;
    for (const auto& rEntry : m_mapLanguagesInfo)
    {
        // Languages with a negative position come first, in id order, and the others follow by
        // position. Ids 1, 2 and 3 at positions -1, 5 and 0 are listed as 1, 3, 2.
        if (rEntry.second.DisplayPos < 0)
            rvNames.push_back(rEntry.second.LangName);
        else
            mapPlaced.emplace(rEntry.second.DisplayPos, rEntry.second.LangName);
    }
    for (const auto& rPlaced : mapPlaced)
        rvNames.push_back(rPlaced.second);
    return true;
}

bool LanguagesInfo::GetLanguageExtensions(std::vector<std::string>& rvExtensions)
{
    ReadFromDB();
    rvExtensions.clear();
    for (const auto& rEntry : m_mapLanguagesInfo)
    {
        for (const std::string& sEntry : PatternEntries(rEntry.second.FilePattern))
        {
            // Entries such as "*.*" and "makefile.*" name no extension of their own.
            if (sEntry.find(".*") != std::string::npos)
                continue;
            const size_t iDot = sEntry.rfind('.');
            // "*.cpp" gives "cpp" and "*.tar.gz" gives "gz"; an entry without a dot is passed on
            // whole. Duplicates are kept.
            rvExtensions.push_back(iDot == std::string::npos ? sEntry : sEntry.substr(iDot + 1));
        }
    }
    return true;
}
