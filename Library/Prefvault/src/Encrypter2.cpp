/*
 * Encrypts text with Blowfish in CFB mode, carries the result as Base64, and turns such text back.
 * Encrypt pads, encrypts and encodes; TryDeEncrypt decodes, decrypts and strips the padding.
 * DeEncrypt wraps the latter and answers an empty string on failure, so a caller who must tell an
 * error from an empty text needs TryDeEncrypt. Both directions depend on the same key, and an
 * empty string key leaves the object without a cipher.
 */
#include "Encrypter2.h"

#include "BlowFish.h"
#include "b64/b64.h"

#include <cstring>
#include <string.h>
#include <vector>

namespace
{
const unsigned char PAD_BYTE = 0x03;

// Working buffers hold plain text or key stream; clear them before release.
class CWipedBuffer
{
public:
    explicit CWipedBuffer(size_t iSize) : m_vData(iSize, 0) {}
    ~CWipedBuffer()
    {
        // Unlike memset, explicit_bzero is not optimised away when the memory is about to be
        // freed.
        if (!m_vData.empty())
            explicit_bzero(m_vData.data(), m_vData.size());
    }
    unsigned char* Data() { return m_vData.data(); }

private:
    std::vector<unsigned char> m_vData;
};
} // namespace

CEncrypter2::CEncrypter2(const std::string& sKey)
{
    if (sKey.empty())
        return;
    m_sKey = sKey;
    m_pBlowFish = std::make_unique<CBlowFish>(reinterpret_cast<const unsigned char*>(sKey.data()), sKey.size());
}

CEncrypter2::CEncrypter2(const unsigned char* pucKey, size_t iLength)
    : m_sKey(reinterpret_cast<const char*>(pucKey), iLength), m_pBlowFish(std::make_unique<CBlowFish>(pucKey, iLength))
{
}

CEncrypter2::~CEncrypter2()
{
    if (!m_sKey.empty())
        explicit_bzero(&m_sKey[0], m_sKey.size());
}

std::string CEncrypter2::Encrypt(const std::string& sText)
{
    if (!m_pBlowFish || sText.empty())
        return std::string();
    // At least one pad byte is added, so decryption can expect one at the end: 5 characters become
    // 8 bytes, 8 become 16.
    const size_t iPadded = (sText.size() / 8 + 1) * 8;
    CWipedBuffer oBuffer(iPadded);
    memcpy(oBuffer.Data(), sText.data(), sText.size());
    memset(oBuffer.Data() + sText.size(), PAD_BYTE, iPadded - sText.size());
    m_pBlowFish->Encrypt(oBuffer.Data(), iPadded, CBlowFish::CFB);

    // The first call, without a target, yields the size to reserve; the second writes, and resize
    // keeps the length it reports.
    std::string sOut(b64_encode(oBuffer.Data(), iPadded, nullptr, 0), '\0');
    sOut.resize(b64_encode(oBuffer.Data(), iPadded, &sOut[0], sOut.size()));
    return sOut;
}

std::string CEncrypter2::DeEncrypt(const std::string& sText)
{
    std::string sPlain;
    if (!TryDeEncrypt(sText, sPlain))
        return std::string();
    return sPlain;
}

bool CEncrypter2::TryDeEncrypt(const std::string& sText, std::string& rsPlain)
{
    rsPlain.clear();
    if (!m_pBlowFish)
        return false;
    // Encrypt answers empty text with an empty string, so this is a valid result and not an error.
    if (sText.empty())
        return true;
    const size_t iBound = b64_decode(sText.data(), sText.size(), nullptr, 0);
    CWipedBuffer oBuffer(iBound);
    const size_t iLength = b64_decode(sText.data(), sText.size(), oBuffer.Data(), iBound);
    // Encrypt produces whole blocks of 8 bytes, so any other length is refused before decrypting.
    if (iLength == 0 || iLength % 8 != 0)
        return false;
    m_pBlowFish->Decrypt(oBuffer.Data(), iLength, CBlowFish::CFB);
    if (oBuffer.Data()[iLength - 1] != PAD_BYTE)
        return false;
    // The last byte was just found to be PAD_BYTE, so memchr cannot return null here.
    const void* pStop = memchr(oBuffer.Data(), PAD_BYTE, iLength);
    rsPlain.assign(reinterpret_cast<const char*>(oBuffer.Data()), static_cast<const unsigned char*>(pStop) - oBuffer.Data());
    return true;
}
