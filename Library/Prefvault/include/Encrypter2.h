#pragma once

#include <cstddef>
#include <memory>
#include <string>

class CBlowFish;

// Turns a text into printable ciphertext and back: the text padded with
// 0x03 bytes to the next multiple of 8 (always at least one pad byte),
// Blowfish in CFB mode with a zero initial vector, then base64.
class CEncrypter2
{
public:
    explicit CEncrypter2(const std::string& sKey);
    CEncrypter2(const unsigned char* pucKey, size_t iLength);
    CEncrypter2(const CEncrypter2&) = delete;
    CEncrypter2& operator=(const CEncrypter2&) = delete;
    ~CEncrypter2();

    // Empty when there is no cipher or the text is empty.
    std::string Encrypt(const std::string& sText);

    // The text before the first 0x03 byte, or empty when the input does not
    // decrypt under this key.
    std::string DeEncrypt(const std::string& sText);

    // False when the input is not ciphertext of this key: it must decode to a
    // positive multiple of 8 bytes whose last decrypted byte is 0x03. The
    // empty text decrypts to the empty text.
    bool TryDeEncrypt(const std::string& sText, std::string& rsPlain);

    const std::string& GetKey() const { return m_sKey; }
    bool HasCipher() const { return m_pBlowFish != nullptr; }

private:
    std::string m_sKey;
    std::unique_ptr<CBlowFish> m_pBlowFish;
};
