#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Splits a fuzz input into the several values a reader takes. Plain C++ so
// the g++ corpus replay builds without any clang package.
class FuzzInput
{
public:
    FuzzInput(const uint8_t* pData, size_t uSize) : m_pData(pData), m_uSize(uSize) {}

    bool Empty() const { return m_uPos >= m_uSize; }

    // An integer in [0, uMax] read big-endian from as many bytes as uMax
    // needs; 0 once used up.
    uint32_t TakeInt(uint32_t uMax)
    {
        uint32_t uValue = 0;
        for (uint32_t uLeft = uMax; uLeft != 0 && !Empty(); uLeft >>= 8)
            uValue = (uValue << 8) | m_pData[m_uPos++];
        return uMax == UINT32_MAX ? uValue : uValue % (uMax + 1);
    }

    bool TakeBool() { return Empty() ? false : (m_pData[m_uPos++] & 1) != 0; }

    // The bytes up to the next NUL (dropped) or the end.
    std::string TakeField()
    {
        std::string sField;
        while (!Empty() && m_pData[m_uPos] != 0)
            sField.push_back(static_cast<char>(m_pData[m_uPos++]));
        if (!Empty())
            ++m_uPos;
        return sField;
    }

    // Every field left, split at NUL bytes.
    std::vector<std::string> TakeFields()
    {
        std::vector<std::string> vFields;
        while (!Empty())
            vFields.push_back(TakeField());
        return vFields;
    }

    std::string TakeRest()
    {
        std::string sRest(reinterpret_cast<const char*>(m_pData) + m_uPos, m_uSize - m_uPos);
        m_uPos = m_uSize;
        return sRest;
    }

private:
    const uint8_t* m_pData;
    size_t m_uSize;
    size_t m_uPos = 0;
};

// A property that must hold: a failure aborts, so both the fuzzer and the
// corpus replay report the input.
#define LW_FUZZ_CHECK(cond)                                                                      \
    do                                                                                           \
    {                                                                                            \
        if (!(cond))                                                                             \
        {                                                                                        \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #cond);    \
            std::abort();                                                                        \
        }                                                                                        \
    } while (0)
