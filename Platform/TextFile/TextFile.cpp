/*
 * Turns the bytes of a file into UTF-8 text and back, keeping the encoding found in an STextForm
 * so that the text can be written as it was read. Read first asks ReadAhead for a finished result
 * and else goes through ReadFromDisk, ReadBytes and TakeText, which leaves anything but unmarked
 * UTF-8 to Decode. Write runs Encode on the whole text before AtomicFile touches the disk, so a
 * text that cannot be encoded leaves the file alone. Both directions share the table of marks and
 * the strict UTF-8 check.
 */
#include "TextFile.h"

#include "AtomicFile.h"
#include "ReadAhead.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
struct SBomInfo
{
    ETF_Encoding eEncoding;
    const char* pMark;
    // Kept beside the mark because the UTF-32 marks hold zero bytes, at which strlen would stop.
    size_t nMarkSize;
    // Null for UTF-8, whose body is checked and copied instead of converted.
    const char* pIconvName;
};

// Longer marks first: the UTF-32 LE mark begins with the UTF-16 LE one.
const SBomInfo kBoms[] = {
    {ETF_Utf32LE, "\xFF\xFE\x00\x00", 4, "UTF-32LE"}, {ETF_Utf32BE, "\x00\x00\xFE\xFF", 4, "UTF-32BE"},
    {ETF_Utf8Bom, "\xEF\xBB\xBF", 3, nullptr},        {ETF_Utf16LE, "\xFF\xFE", 2, "UTF-16LE"},
    {ETF_Utf16BE, "\xFE\xFF", 2, "UTF-16BE"},
};

const SBomInfo* FindBom(ETF_Encoding eEncoding)
{
    for (const SBomInfo& bom : kBoms)
        if (bom.eEncoding == eEncoding)
            return &bom;
    return nullptr;
}

// Converts through a fixed buffer, one filling per round, and appends each to sOut. Empty input
// gives an empty result; on failure sOut may hold the part converted so far.
bool Convert(const char* pTo, const char* pFrom, const char* pData, size_t nSize, std::string& sOut)
{
    iconv_t cd = iconv_open(pTo, pFrom);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    sOut.clear();
    char* pIn = const_cast<char*>(pData);
    size_t nInLeft = nSize;
    char buffer[16384];
    bool bOk = true;
    while (nInLeft > 0)
    {
        char* pOut = buffer;
        size_t nOutLeft = sizeof(buffer);
        const size_t r = iconv(cd, &pIn, &nInLeft, &pOut, &nOutLeft);
        sOut.append(buffer, sizeof(buffer) - nOutLeft);
        // E2BIG only means that the buffer is full: pIn and nInLeft have moved on, and the next
        // round continues there. Other errors, such as a character cut off at the end, fail the
        // conversion.
        if (r == static_cast<size_t>(-1) && errno != E2BIG)
        {
            bOk = false;
            break;
        }
    }
    iconv_close(cd);
    return bOk;
}

void CutAtNul(std::string& sText, STextForm& form)
{
    const size_t nul = sText.find('\0');
    form.bCutAtNul = nul != std::string::npos;
    if (form.bCutAtNul)
        sText.resize(nul);
}

void Latin1ToUtf8(const std::string& sBytes, std::string& sText)
{
    sText.clear();
    sText.reserve(sBytes.size() * 2);
    for (unsigned char c : sBytes)
    {
        if (c < 0x80)
        {
            sText += static_cast<char>(c);
            continue;
        }
        // Two bytes carry the eight bits: 0xE9 becomes 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
        sText += static_cast<char>(0xC0 | (c >> 6));
        sText += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool FailWith(const std::string& sWhat, std::string& sError)
{
    sError = sWhat;
    return false;
}

bool HasMark(const std::string& sBytes)
{
    for (const SBomInfo& bom : kBoms)
    {
        if (sBytes.size() >= bom.nMarkSize && memcmp(sBytes.data(), bom.pMark, bom.nMarkSize) == 0)
            return true;
    }
    return false;
}

// Bytes below 0x80 eight at a time: most of a web site's text.
const unsigned char* SkipAscii(const unsigned char* p, const unsigned char* end)
{
    while (end - p >= 8)
    {
        uint64_t word;
        memcpy(&word, p, 8);
        // One set top bit among the eight bytes ends the skip; the caller then steps through that
        // group byte by byte.
        if ((word & 0x8080808080808080ull) != 0)
            break;
        p += 8;
    }
    return p;
}
} // namespace

bool TextFile::IsValidUtf8(const char* pData, size_t nSize)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pData);
    const unsigned char* end = p + nSize;
    while (p < end)
    {
        p = SkipAscii(p, end);
        if (p == end)
            break;
        const unsigned char c = *p;
        if (c < 0x80)
        {
            ++p;
            continue;
        }
        size_t nTrail;
        unsigned int cp;
        // 0xC0 and 0xC1 could only begin overlong forms and 0xF5 upwards only values past
        // 0x10FFFF, so they are no lead bytes here, nor is a stray trail byte.
        if (c >= 0xC2 && c <= 0xDF)
            nTrail = 1, cp = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF)
            nTrail = 2, cp = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4)
            nTrail = 3, cp = c & 0x07;
        else
            return false;
        if (static_cast<size_t>(end - p) <= nTrail)
            return false;
        for (size_t i = 1; i <= nTrail; ++i)
        {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // The lead byte alone does not rule these out: E0 80 AF gives 0x2F, which is overlong, ED
        // A0 80 gives the surrogate 0xD800, and F4 90 80 80 gives 0x110000.
        const bool bOverlong = (nTrail == 2 && cp < 0x800) || (nTrail == 3 && cp < 0x10000);
        if (bOverlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        p += nTrail + 1;
    }
    return true;
}

void TextFile::Decode(const std::string& sBytes, std::string& sText, STextForm& form)
{
    for (const SBomInfo& bom : kBoms)
    {
        if (sBytes.size() < bom.nMarkSize || memcmp(sBytes.data(), bom.pMark, bom.nMarkSize) != 0)
            continue;
        const char* pBody = sBytes.data() + bom.nMarkSize;
        const size_t nBody = sBytes.size() - bom.nMarkSize;
        const bool bDecoded =
            bom.pIconvName == nullptr ? IsValidUtf8(pBody, nBody) : Convert("UTF-8", bom.pIconvName, pBody, nBody, sText);
        if (!bDecoded)
            break; // a mark followed by something else: taken byte for byte below
        if (bom.pIconvName == nullptr)
            sText.assign(pBody, nBody);
        form.eEncoding = bom.eEncoding;
        CutAtNul(sText, form);
        return;
    }
    // Bytes whose mark did not hold reach this too, mark included. They fail the check, since 0xFF
    // is never valid in UTF-8 and a bad body stays bad behind the UTF-8 mark, and so become
    // ISO-8859-1.
    if (IsValidUtf8(sBytes.data(), sBytes.size()))
    {
        sText = sBytes;
        form.eEncoding = ETF_Utf8;
    }
    else
    {
        Latin1ToUtf8(sBytes, sText);
        form.eEncoding = ETF_Latin1;
    }
    CutAtNul(sText, form);
}

bool TextFile::Encode(const std::string& sText, const STextForm& form, std::string& sBytes, std::string& sError)
{
    // Checked up front because the two UTF-8 forms copy the text without converting it.
    if (!IsValidUtf8(sText.data(), sText.size()))
        return FailWith("The text is not valid UTF-8.", sError);
    if (form.eEncoding == ETF_Utf8)
    {
        sBytes = sText;
        return true;
    }
    if (form.eEncoding == ETF_Latin1)
    {
        if (!Convert("ISO-8859-1", "UTF-8", sText.data(), sText.size(), sBytes))
            return FailWith("The text holds a character that ISO-8859-1 cannot store.", sError);
        return true;
    }
    const SBomInfo* pBom = FindBom(form.eEncoding);
    if (pBom == nullptr)
        return FailWith("Unknown text encoding.", sError);
    std::string sBody;
    if (pBom->pIconvName == nullptr)
        sBody = sText;
    else if (!Convert(pBom->pIconvName, "UTF-8", sText.data(), sText.size(), sBody))
        return FailWith(std::string("The text cannot be written as ") + pBom->pIconvName + ".", sError);
    sBytes.assign(pBom->pMark, pBom->nMarkSize);
    sBytes += sBody;
    return true;
}

bool TextFile::ReadBytes(const std::string& sPath, std::string& sBytes, std::string& sError)
{
    struct stat st;
    if (stat(sPath.c_str(), &st) != 0)
        return FailWith("Cannot read \"" + sPath + "\": " + strerror(errno), sError);
    if (!S_ISREG(st.st_mode))
        return FailWith("Cannot read \"" + sPath + "\": it is not a regular file.", sError);
    // Non-blocking, in case a FIFO was put in its place since the check.
    const int fd = open(sPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FailWith("Cannot read \"" + sPath + "\": " + strerror(errno), sError);
    // Asks the open file itself, as the path may name another one by now; the size used below
    // comes from here.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        close(fd);
        return FailWith("Cannot read \"" + sPath + "\": it is not a regular file.", sError);
    }
    std::string sData;
    // Room for the edits to come: a big text that has to move on its first
    // keystroke costs a second and more on a busy machine.
    const size_t nSize = static_cast<size_t>(st.st_size);
    // Done before the resize, so that the text is allocated once: 800 bytes get room for 900.
    sData.reserve(nSize + nSize / 8);
    // Read straight into the text; a file grown since its size was taken
    // goes on through the buffer.
    sData.resize(nSize);
    size_t nRead = 0;
    while (nRead < nSize)
    {
        const ssize_t n = read(fd, &sData[nRead], nSize - nRead);
        if (n < 0 && errno == EINTR)
            continue;
        // An early end and an error both stop here; the loop below reads again and tells them
        // apart.
        if (n <= 0)
            break;
        nRead += static_cast<size_t>(n);
    }
    sData.resize(nRead);
    char buffer[65536];
    for (;;)
    {
        const ssize_t n = read(fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            // Saved first, since close may change errno.
            const int iErrno = errno;
            close(fd);
            return FailWith("Cannot read \"" + sPath + "\": " + strerror(iErrno), sError);
        }
        if (n == 0)
            break;
        sData.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    sBytes.swap(sData);
    return true;
}

bool TextFile::ReadBytesAtMost(const std::string& sPath, size_t nMaxSize, std::string& sBytes, std::string& sError)
{
    struct stat st;
    if (stat(sPath.c_str(), &st) == 0 && static_cast<unsigned long long>(st.st_size) > nMaxSize)
        return FailWith("Cannot read \"" + sPath + "\": the file is too large.", sError);
    std::string sData;
    if (!ReadBytes(sPath, sData, sError))
        return false;
    // It may have grown since the check.
    if (sData.size() > nMaxSize)
        return FailWith("Cannot read \"" + sPath + "\": the file is too large.", sError);
    sBytes.swap(sData);
    return true;
}

bool TextFile::Read(const std::string& sPath, std::string& sText, STextForm& form, std::string& sError)
{
    bool bRead = false;
    // A taken read may itself have failed; bRead and sError then carry that failure, and the disk
    // is not tried again.
    if (ReadAhead::Take(sPath, bRead, sText, form, sError))
        return bRead;
    return ReadFromDisk(sPath, sText, form, sError);
}

// ReadAhead's worker must use this and not Read, which would find the worker's own pending entry
// and wait for itself.
bool TextFile::ReadFromDisk(const std::string& sPath, std::string& sText, STextForm& form, std::string& sError)
{
    std::string sBytes;
    if (!ReadBytes(sPath, sBytes, sError))
        return false;
    TakeText(sBytes, sText, form);
    return true;
}

// A mark is looked for before the UTF-8 check because the UTF-8 mark is itself valid UTF-8 and
// would stay in the text.
void TextFile::TakeText(std::string& sBytes, std::string& sText, STextForm& form)
{
    STextForm found;
    // Plain UTF-8, the usual case, is taken as it was read.
    if (!HasMark(sBytes) && IsValidUtf8(sBytes.data(), sBytes.size()))
    {
        found.eEncoding = ETF_Utf8;
        // Swapped rather than copied, which also keeps the spare room that ReadBytes reserved.
        sText.swap(sBytes);
        CutAtNul(sText, found);
    }
    else
        Decode(sBytes, sText, found);
    form = found;
}

bool TextFile::Write(const std::string& sPath, const std::string& sText, const STextForm& form, std::string& sError)
{
    std::string sBytes;
    if (!Encode(sText, form, sBytes, sError))
        return false;
    return AtomicFile::WriteAll(sPath, sBytes, sError);
}
