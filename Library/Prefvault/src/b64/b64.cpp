#include "b64/b64.h"

#include <cstring>

namespace
{
const char scm_szAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const signed char PAD = -2;
const signed char OUTSIDE = -1;

struct SDecodeTable
{
    signed char aiValue[256];
    SDecodeTable()
    {
        memset(aiValue, OUTSIDE, sizeof(aiValue));
        for (int i = 0; i < 64; ++i)
            aiValue[static_cast<unsigned char>(scm_szAlphabet[i])] = static_cast<signed char>(i);
        aiValue[static_cast<unsigned char>('=')] = PAD;
    }
};

const SDecodeTable& DecodeTable()
{
    static const SDecodeTable table;
    return table;
}

const char* const scm_aszErrors[] = {
    "Operation was successful",
    "The given translation buffer was not of sufficient size",
    "The input did not represent a fully formed stream of octet couplings",
    "Invalid data",
};

size_t LineLength(unsigned flags, int lineLen)
{
    switch (flags & B64_F_LINE_LEN_MASK)
    {
    case B64_F_LINE_LEN_64:
        return 64;
    case B64_F_LINE_LEN_76:
        return 76;
    case B64_F_LINE_LEN_USE_PARAM:
        return lineLen > 0 ? static_cast<size_t>(lineLen) / 4 * 4 : 0;
    default:
        return 0;
    }
}

size_t EncodedLength(size_t srcSize, size_t lineLen)
{
    size_t chars = (srcSize + 2) / 3 * 4;
    if (lineLen == 0 || chars == 0)
        return chars;
    return chars + 2 * ((chars - 1) / lineLen);
}

void EncodeGroup(const unsigned char* in, size_t count, char* out)
{
    unsigned value = static_cast<unsigned>(in[0]) << 16;
    if (count > 1)
        value |= static_cast<unsigned>(in[1]) << 8;
    if (count > 2)
        value |= in[2];
    out[0] = scm_szAlphabet[(value >> 18) & 0x3f];
    out[1] = scm_szAlphabet[(value >> 12) & 0x3f];
    out[2] = count > 1 ? scm_szAlphabet[(value >> 6) & 0x3f] : '=';
    out[3] = count > 2 ? scm_szAlphabet[value & 0x3f] : '=';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool StopsOn(char c, unsigned flags)
{
    if (c == '\r' || c == '\n')
        return false;
    if (IsBlank(c))
        return (flags & B64_F_STOP_ON_UNEXPECTED_WS) != 0;
    return (flags & B64_F_STOP_ON_UNKNOWN_CHAR) != 0;
}
} // namespace

size_t b64_encode2(const void* src, size_t srcSize, char* dest, size_t destLen, unsigned flags, int lineLen, B64_RC* rc)
{
    if (rc)
        *rc = B64_RC_OK;
    const size_t line = LineLength(flags, lineLen);
    const size_t total = EncodedLength(srcSize, line);
    if (dest == nullptr)
        return total;
    if (destLen < total)
    {
        if (rc)
            *rc = B64_RC_INSUFFICIENT_BUFFER;
        return 0;
    }
    const unsigned char* in = static_cast<const unsigned char*>(src);
    size_t written = 0;
    size_t onLine = 0;
    for (size_t i = 0; i < srcSize; i += 3)
    {
        if (line != 0 && onLine == line)
        {
            dest[written++] = '\r';
            dest[written++] = '\n';
            onLine = 0;
        }
        EncodeGroup(in + i, srcSize - i < 3 ? srcSize - i : 3, dest + written);
        written += 4;
        onLine += 4;
    }
    return written;
}

size_t b64_encode(const void* src, size_t srcSize, char* dest, size_t destLen)
{
    return b64_encode2(src, srcSize, dest, destLen, B64_F_LINE_LEN_INFINITE, 0, nullptr);
}

size_t b64_decode2(const char* src, size_t srcLen, void* dest, size_t destSize, unsigned flags, const char** badChar, B64_RC* rc)
{
    if (rc)
        *rc = B64_RC_OK;
    if (badChar)
        *badChar = nullptr;
    const size_t bound = (srcLen + 3) / 4 * 3;
    if (dest == nullptr)
        return bound;
    if (destSize < bound)
    {
        if (rc)
            *rc = B64_RC_INSUFFICIENT_BUFFER;
        return 0;
    }
    const SDecodeTable& table = DecodeTable();
    unsigned char* out = static_cast<unsigned char*>(dest);
    size_t written = 0;
    unsigned value = 0;
    int count = 0;
    for (size_t i = 0; i < srcLen; ++i)
    {
        const signed char digit = table.aiValue[static_cast<unsigned char>(src[i])];
        if (digit == OUTSIDE)
        {
            if (StopsOn(src[i], flags))
            {
                if (badChar)
                    *badChar = src + i;
                if (rc)
                    *rc = B64_RC_DATA_ERROR;
                return 0;
            }
            continue;
        }
        if (digit == PAD)
            break;
        value = (value << 6) | static_cast<unsigned>(digit);
        if (++count == 4)
        {
            out[written++] = static_cast<unsigned char>(value >> 16);
            out[written++] = static_cast<unsigned char>(value >> 8);
            out[written++] = static_cast<unsigned char>(value);
            value = 0;
            count = 0;
        }
    }
    // A last group cut short (by "=" or by the end) gives what its digits hold.
    if (count >= 2)
    {
        value <<= 6 * (4 - count);
        out[written++] = static_cast<unsigned char>(value >> 16);
        if (count == 3)
            out[written++] = static_cast<unsigned char>(value >> 8);
    }
    else if (count == 1 && rc)
    {
        *rc = B64_RC_TRUNCATED_INPUT;
    }
    return written;
}

size_t b64_decode(const char* src, size_t srcLen, void* dest, size_t destSize)
{
    return b64_decode2(src, srcLen, dest, destSize, B64_F_STOP_ON_NOTHING, nullptr, nullptr);
}

const char* b64_getErrorString(B64_RC code)
{
    if (code < B64_RC_OK || code > B64_RC_DATA_ERROR)
        return "";
    return scm_aszErrors[code];
}

size_t b64_getErrorStringLength(B64_RC code)
{
    return strlen(b64_getErrorString(code));
}
