#pragma once

#include <cstddef>
#include <cstdint>

// One 64-bit block as two big-endian 32-bit halves.
struct SBlock
{
    uint32_t m_uiLeft = 0;
    uint32_t m_uiRight = 0;

    SBlock() = default;
    SBlock(uint32_t uiLeft, uint32_t uiRight) : m_uiLeft(uiLeft), m_uiRight(uiRight) {}
};

void BytesToBlock(const unsigned char* pBytes, SBlock& rBlock);
void BlockToBytes(const SBlock& rBlock, unsigned char* pBytes);

// The Blowfish block cipher with ECB, CBC and CFB (64-bit feedback) modes.
// CBC and CFB start from the construction's chain block at every call.
class CBlowFish
{
public:
    enum EBF_Mode
    {
        ECB = 0,
        CBC = 1,
        CFB = 2,
    };

    // Uses the first 56 bytes of the key (all of them when shorter).
    CBlowFish(const unsigned char* pucKey, size_t iKeyLength, const SBlock& roChain = SBlock());
    CBlowFish(const CBlowFish&) = delete;
    CBlowFish& operator=(const CBlowFish&) = delete;
    ~CBlowFish();

    void Encrypt(SBlock& rBlock) const;
    void Decrypt(SBlock& rBlock) const;

    // Lengths should be positive multiples of 8; only whole blocks are processed.
    void Encrypt(unsigned char* pBuffer, size_t iLength, int iMode = ECB);
    void Decrypt(unsigned char* pBuffer, size_t iLength, int iMode = ECB);
    void Encrypt(const unsigned char* pIn, unsigned char* pOut, size_t iLength, int iMode = ECB);
    void Decrypt(const unsigned char* pIn, unsigned char* pOut, size_t iLength, int iMode = ECB);

    static const uint32_t scm_auiInitP[18];
    static const uint32_t scm_auiInitS[4][256];

private:
    uint32_t F(uint32_t uiHalf) const;
    static bool CheckLength(size_t iLength);

    SBlock m_oChain0;
    SBlock m_oChain;
    uint32_t m_auiP[18];
    uint32_t m_auiS[4][256];
};
