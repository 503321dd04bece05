/*
 * Turns the text of a remote folder listing into entries, and decides which names and paths may be
 * used locally or sent in a command. ParseListing cuts the text into lines and gives each to
 * ParseListLine, which tries the Unix form first and the DOS form second. The parsers take a name
 * as the server wrote it, link target included, so a caller has to pass it through RowName and
 * IsAcceptableName before making a path of it. Nothing is kept between calls.
 */
#include "RemoteNames.h"

#include <glib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <sstream>

namespace
{
// What a local file system takes as one name.
const size_t kLongestName = 255;
// A row holds a name, a link's target (a path) and a few short words; a
// longer line is not a listing row.
const size_t kLongestRow = 8192;

const char* const kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};

// Gives 0 to 11, the range tm_mon uses, in any mix of upper and lower case, and -1 for another
// word. ParseUnixLine also uses the -1 to see that its words are out of step.
int MonthIndex(const std::string& sWord)
{
    if (sWord.size() != 3)
        return -1;
    std::string sLower = sWord;
    for (char& c : sLower)
        c = static_cast<char>(g_ascii_tolower(c));
    for (int i = 0; i < 12; ++i)
    {
        if (sLower == kMonths[i])
            return i;
    }
    return -1;
}

bool AllDigits(const std::string& s)
{
    if (s.empty())
        return false;
    for (char c : s)
    {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// iMonth counts from 0. The fields are read as UTC, and timegm carries values beyond their range
// over, so day 32 of January becomes 1 February. The result 0 stands for no date.
int64_t ToMs(int iYear, int iMonth, int iDay, int iHour, int iMinute)
{
    tm t{};
    t.tm_year = iYear - 1900;
    t.tm_mon = iMonth;
    t.tm_mday = iDay;
    t.tm_hour = iHour;
    t.tm_min = iMinute;
    const int64_t iSeconds = timegm(&t);
    // Out of what milliseconds hold (the callers bound the numbers): no date.
    const int64_t iLimit = INT64_MAX / 1000;
    return iSeconds < -iLimit || iSeconds > iLimit ? 0 : iSeconds * 1000;
}

// Digits as a number, held below a million so that no reading overflows.
int BoundedNumber(const std::string& sDigits)
{
    int iValue = 0;
    // The cap is applied at each digit, so the largest step is 1000000 * 10 + 9, which fits an
    // int. "20240000" ends as 1000000. The text must have passed AllDigits.
    for (char c : sDigits)
        iValue = std::min(iValue * 10 + (c - '0'), 1000000);
    return iValue;
}

int CurrentYear()
{
    const time_t now = time(nullptr);
    tm t{};
    gmtime_r(&now, &t);
    return t.tm_year + 1900;
}

// The rest of the line after skipping iWords blank-separated words.
bool SkipWords(const std::string& sLine, int iWords, std::vector<std::string>& vWords, std::string& sRest)
{
    size_t i = 0;
    for (int w = 0; w < iWords; ++w)
    {
        while (i < sLine.size() && sLine[i] == ' ')
            ++i;
        const size_t iStart = i;
        while (i < sLine.size() && sLine[i] != ' ')
            ++i;
        if (iStart == i)
            return false;
        vWords.push_back(sLine.substr(iStart, i - iStart));
    }
    if (i >= sLine.size())
        return false;
    // Only one blank is dropped after the last word, so a name that begins with blanks keeps them.
    // With 8 words, "-rw-r--r-- 1 web web 12 Jan 5 2023 my file" leaves "my file".
    sRest = sLine.substr(i + 1);
    return !sRest.empty();
}

// "Mon DD HH:MM" or "Mon DD YYYY".
bool ParseUnixDate(const std::string& sMonth, const std::string& sDay, const std::string& sTimeOrYear, int64_t& iMs)
{
    const int iMonth = MonthIndex(sMonth);
    if (iMonth < 0 || !AllDigits(sDay))
        return false;
    const int iDay = BoundedNumber(sDay);
    // Digits alone are a year, and the time is then midnight; a text with a colon fails AllDigits
    // and is read as a time in the current UTC year.
    if (AllDigits(sTimeOrYear))
    {
        iMs = ToMs(BoundedNumber(sTimeOrYear), iMonth, iDay, 0, 0);
        return true;
    }
    int iHour = 0;
    int iMinute = 0;
    if (std::sscanf(sTimeOrYear.c_str(), "%d:%d", &iHour, &iMinute) != 2)
        return false;
    iMs = ToMs(CurrentYear(), iMonth, iDay, iHour, iMinute);
    return true;
}

bool ParseUnixLine(const std::string& sLine, SRemoteEntry& entry)
{
    // The line must not be empty; ParseListLine sees to that.
    const char cType = sLine[0];
    if (std::string("-dlcbps").find(cType) == std::string::npos || sLine.size() < 10)
        return false;
    std::vector<std::string> vWords;
    std::string sRest;
    // perms links owner group size month day time/year name
    size_t iSizeWord = 4;
    if (!SkipWords(sLine, 8, vWords, sRest) || !AllDigits(vWords[iSizeWord]) || MonthIndex(vWords[5]) < 0)
    {
        // Some servers leave out the group.
        vWords.clear();
        // In "-rw-r--r-- 1 web 120 Jan 5 2023 a b.txt" word 4 is "Jan", not a size, which brings
        // the reading here. The size is then word 3, and the date follows it in both forms. The
        // words have to be cleared first, as SkipWords appends to them.
        if (!SkipWords(sLine, 7, vWords, sRest))
            return false;
        iSizeWord = 3;
    }
    if (!AllDigits(vWords[iSizeWord]) ||
        !ParseUnixDate(vWords[iSizeWord + 1], vWords[iSizeWord + 2], vWords[iSizeWord + 3], entry.iDateMs))
        return false;
    // AllDigits has passed, so the whole word is read; a number too large for the type becomes the
    // highest value.
    entry.iSize = std::strtoull(vWords[iSizeWord].c_str(), nullptr, 10);
    entry.bFolder = cType == 'd';
    entry.bLink = cType == 'l';
    entry.sName = sRest;
    return true;
}

// "MM-DD-YY  HH:MMAM  <DIR>  name" or with a size in place of <DIR>.
bool ParseDosLine(const std::string& sLine, SRemoteEntry& entry)
{
    std::vector<std::string> vWords;
    std::string sRest;
    if (!SkipWords(sLine, 3, vWords, sRest))
        return false;
    int iMonth = 0;
    int iDay = 0;
    int iYear = 0;
    int iHour = 0;
    int iMinute = 0;
    char aHalf[3] = {0, 0, 0};
    if (std::sscanf(vWords[0].c_str(), "%d-%d-%d", &iMonth, &iDay, &iYear) != 3 ||
        std::sscanf(vWords[1].c_str(), "%d:%d%2s", &iHour, &iMinute, aHalf) < 2)
        return false;
    // Two-digit years split at 70: 69 becomes 2069 and 70 becomes 1970.
    if (iYear < 100)
        iYear += iYear < 70 ? 2000 : 1900;
    const bool bPm = g_ascii_toupper(aHalf[0]) == 'P';
    // The remainder turns hour 12 into 0 before the half day is added: 12:15AM gives 0, 12:15PM
    // gives 12 and 02:30PM gives 14.
    iHour = iHour % 12 + (bPm ? 12 : 0);
    entry.bFolder = vWords[2] == "<DIR>";
    if (!entry.bFolder && !AllDigits(vWords[2]))
        return false;
    entry.iSize = entry.bFolder ? 0 : std::strtoull(vWords[2].c_str(), nullptr, 10);
    entry.iDateMs = ToMs(iYear, iMonth - 1, iDay, iHour, iMinute);
    size_t iStart = 0;
    // The DOS form pads its columns with blanks, so here, unlike in the Unix form, they are not
    // part of the name.
    while (iStart < sRest.size() && sRest[iStart] == ' ')
        ++iStart;
    entry.sName = sRest.substr(iStart);
    return !entry.sName.empty();
}
}

std::string RemoteNames::RowName(const std::string& sRow)
{
    const size_t iArrow = sRow.find(" -> ");
    return iArrow == std::string::npos ? sRow : sRow.substr(0, iArrow);
}

bool RemoteNames::IsSafeText(const std::string& sText)
{
    if (!g_utf8_validate(sText.data(), static_cast<gssize>(sText.size()), nullptr))
        return false;
    // The bytes are compared as unsigned: as signed chars the bytes of a non-ASCII letter would be
    // negative and fall below 0x20.
    for (unsigned char c : sText)
    {
        if (c < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

bool RemoteNames::IsAcceptableName(const std::string& sName)
{
    if (sName.empty() || sName.size() > kLongestName || sName == "." || sName == ".." ||
        sName.find('/') != std::string::npos)
        return false;
    return IsSafeText(sName);
}

// "a//b/" passes, since its empty segments are skipped, while "a/../b" and "/a" are refused.
bool RemoteNames::IsAcceptableRelativePath(const std::string& sPath)
{
    if (sPath.empty() || sPath[0] == '/' || !IsSafeText(sPath))
        return false;
    std::stringstream stream(sPath);
    std::string sSegment;
    bool bAny = false;
    while (std::getline(stream, sSegment, '/'))
    {
        if (sSegment.empty())
            continue;
        if (!IsAcceptableName(sSegment))
            return false;
        bAny = true;
    }
    return bAny;
}

bool RemoteNames::ParseListLine(const std::string& sRawLine, SRemoteEntry& entry)
{
    std::string sLine = sRawLine;
    while (!sLine.empty() && (sLine.back() == '\r' || sLine.back() == '\n'))
        sLine.pop_back();
    if (sLine.empty())
        return false;
    // Clears what the caller's entry held before. When the result is false the entry may be partly
    // filled and must not be used.
    entry = SRemoteEntry();
    if (ParseUnixLine(sLine, entry))
        return true;
    entry = SRemoteEntry();
    return ParseDosLine(sLine, entry);
}

// A name with a line break in it runs on in a line of its own, which is no
// row: the row before such a line holds part of a name only, and goes too.
std::vector<SRemoteEntry> RemoteNames::ParseListing(const std::string& sText)
{
    std::vector<SRemoteEntry> vEntries;
    bool bAfterRow = false;
    size_t iFrom = 0;
    while (iFrom < sText.size())
    {
        size_t iEnd = sText.find('\n', iFrom);
        if (iEnd == std::string::npos)
            iEnd = sText.size();
        SRemoteEntry entry;
        // The length is looked at before the line is copied and parsed, so a huge line costs only
        // the search for its end.
        if (iEnd - iFrom > kLongestRow)
            bAfterRow = false;
        else if (ParseListLine(sText.substr(iFrom, iEnd - iFrom), entry))
        {
            vEntries.push_back(std::move(entry));
            bAfterRow = true;
        }
        else
        {
            // Only the row directly before goes. A second stray line finds bAfterRow false and
            // removes nothing more, and a heading such as "total 12" has no row before it to
            // remove.
            if (bAfterRow)
                vEntries.pop_back();
            bAfterRow = false;
        }
        iFrom = iEnd + 1;
    }
    return vEntries;
}
