/*
 * Checks the Blowfish, base64 and text cipher layers from the bottom up, first each alone against
 * published vectors and then together through CEncrypter2. A text passes through 0x03 padding,
 * Blowfish in CFB mode and base64 on the way in, and the reverse on the way out. The expected
 * texts come from fixed OpenSSL results and from running the openssl program during the test, so
 * that program must be installed with its legacy provider. The hex and base64 helpers at the top
 * turn binary data into strings that a failed comparison can print.
 */
#include "BlowFish.h"
#include "Encrypter2.h"
#include "TestProcess.h"
#include "b64/b64.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
// Takes two digits at a time, so "4EF9" gives the bytes 4E and F9. The bound i + 1 < size drops a
// lone last digit and also copes with an empty string, where size() - 1 would wrap around. A pair
// that does not start with a hex digit makes std::stoi throw.
std::vector<unsigned char> FromHex(const std::string& sHex)
{
    std::vector<unsigned char> v;
    for (size_t i = 0; i + 1 < sHex.size(); i += 2)
        v.push_back(static_cast<unsigned char>(std::stoi(sHex.substr(i, 2), nullptr, 16)));
    return v;
}

std::string ToHex(const unsigned char* p, size_t n)
{
    std::string s;
    // Two digits and the terminating zero that snprintf writes.
    char acDigits[3];
    for (size_t i = 0; i < n; ++i)
    {
        // Upper case and the leading zero matter, because the results are compared as text with
        // vectors such as "0ACEAB0FC6A0A28D".
        snprintf(acDigits, sizeof(acDigits), "%02X", p[i]);
        s += acDigits;
    }
    return s;
}

std::string Encode(const std::string& s)
{
    // A null destination makes b64_encode return the size it needs without writing. The second
    // call must then fill exactly that many characters.
    std::string sOut(b64_encode(s.data(), s.size(), nullptr, 0), '\0');
    EXPECT_EQ(b64_encode(s.data(), s.size(), &sOut[0], sOut.size()), sOut.size());
    return sOut;
}

std::string Decode(const std::string& s)
{
    // The size asked for in advance is only an upper bound for decoding: "Zm9vYmE=" may reserve 6
    // bytes but holds 5. The string is therefore cut to the count that the second call returns.
    std::string sOut(b64_decode(s.data(), s.size(), nullptr, 0), '\0');
    sOut.resize(b64_decode(s.data(), s.size(), &sOut[0], sOut.size()));
    return sOut;
}

// The padded text encrypted by OpenSSL's Blowfish-CFB, base64 on one line.
std::string OpenSslEncrypt(const std::string& sKey, const std::string& sText)
{
    std::string sPadded = sText;
    // Adds 1 to 8 bytes of value 3, whatever their number. A text of 5 bytes gets (0 + 1) * 8 - 5
    // = 3 of them, and one of 8 bytes gets (1 + 1) * 8 - 8 = 8, a whole extra block.
    sPadded.append((sText.size() / 8 + 1) * 8 - sText.size(), '\x03');
    std::string sKeyHex = ToHex(reinterpret_cast<const unsigned char*>(sKey.data()), sKey.size());
    std::string sOut;
    // The openssl program takes a 16 byte key for bf-cfb and fills a shorter -K with zeros, while
    // Blowfish itself repeats a short key. Callers must pass exactly 16 bytes for the two results
    // to agree. -nopad is given because the text is already padded.
    const int iStatus = RunWithInput(
        {"openssl", "enc", "-bf-cfb", "-provider", "legacy", "-K", sKeyHex, "-iv", "0000000000000000", "-nopad", "-a", "-A"},
        sPadded, sOut);
    EXPECT_EQ(iStatus, 0) << "openssl failed";
    while (!sOut.empty() && (sOut.back() == '\n' || sOut.back() == '\r'))
        sOut.pop_back();
    return sOut;
}
} // namespace

// ECB handles each 8 byte block on its own, so one block per case tests the bare cipher. Encrypt
// and Decrypt work in place: the same buffer holds the cipher text after the first call and must
// hold the plain text again after the second.
TEST(BlowFishTest, PublishedEcbVectors)
{
    struct SCase
    {
        const char* key;
        const char* plain;
        const char* cipher;
    } const cases[] = {
        {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
        {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
        {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
        {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
        {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.key);
        const std::vector<unsigned char> vKey = FromHex(c.key);
        std::vector<unsigned char> vData = FromHex(c.plain);
        CBlowFish oFish(vKey.data(), vKey.size());
        oFish.Encrypt(vData.data(), vData.size(), CBlowFish::ECB);
        EXPECT_EQ(ToHex(vData.data(), vData.size()), c.cipher);
        oFish.Decrypt(vData.data(), vData.size(), CBlowFish::ECB);
        EXPECT_EQ(ToHex(vData.data(), vData.size()), c.plain);
    }
}

TEST(BlowFishTest, BlocksAreBigEndianAndChainedModesRoundTrip)
{
    const unsigned char aBytes[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    SBlock oBlock;
    // The first byte lands in the highest bits: 01 23 45 67 becomes 0x01234567 on any machine.
    // Reading the bytes with a plain memory copy would reverse them on a little-endian processor
    // and break agreement with other Blowfish programs.
    BytesToBlock(aBytes, oBlock);
    EXPECT_EQ(oBlock.m_uiLeft, 0x01234567u);
    EXPECT_EQ(oBlock.m_uiRight, 0x89ABCDEFu);
    unsigned char aBack[8];
    BlockToBytes(oBlock, aBack);
    EXPECT_EQ(ToHex(aBack, 8), "0123456789ABCDEF");

    const std::string sKey = "chain key";
    for (int iMode : {CBlowFish::CBC, CBlowFish::CFB})
    {
        CBlowFish oFish(reinterpret_cast<const unsigned char*>(sKey.data()), sKey.size());
        // Three equal blocks, so that any difference between the cipher blocks must come from the
        // chaining.
        std::vector<unsigned char> vData(24, 0x5A);
        oFish.Encrypt(vData.data(), vData.size(), iMode);
        // Equal plain blocks give different cipher blocks once chained.
        EXPECT_NE(ToHex(vData.data(), 8), ToHex(vData.data() + 8, 8));
        const std::vector<unsigned char> vFirst = vData;
        oFish.Decrypt(vData.data(), vData.size(), iMode);
        EXPECT_EQ(vData, std::vector<unsigned char>(24, 0x5A));
        // The chain restarts at every call.
        oFish.Encrypt(vData.data(), vData.size(), iMode);
        EXPECT_EQ(vData, vFirst);
    }
}

// Lengths 0 to 6 cover each remainder after division by 3: none gives no "=", one byte left over
// gives "==", and two give a single "=".
TEST(Base64Test, Rfc4648Vectors)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases)
    {
        SCOPED_TRACE(plain);
        EXPECT_EQ(b64_encode(plain, strlen(plain), nullptr, 0), strlen(encoded));
        EXPECT_EQ(Encode(plain), encoded);
        EXPECT_EQ(Decode(encoded), plain);
    }
}

TEST(Base64Test, DecoderSkipsForeignCharactersAndChecksRoom)
{
    EXPECT_EQ(Decode("Zm9v\r\nYm Fy"), "foobar");
    // The "=" ends the data, so "ignored" adds nothing although its letters are valid base64. The
    // "*" and "!" before it are merely skipped.
    EXPECT_EQ(Decode("Zm*9v!YmE=ignored"), "fooba");
    EXPECT_EQ(b64_decode("Zm9vYmFy", 8, nullptr, 0), 6u);
    // Seven characters hold only the 5 bytes of "fooba", but the size query rounds up to whole
    // groups of 4 and answers 6.
    EXPECT_EQ(b64_decode("Zm9vYmE", 7, nullptr, 0), 6u);
    char acSmall[5];
    // Six bytes do not fit into 5, and the result is 0, not a shortened text. The encoder below
    // does the same when 4 characters meet room for 2.
    EXPECT_EQ(b64_decode("Zm9vYmFy", 8, acSmall, sizeof(acSmall)), 0u);
    char acOut[2];
    EXPECT_EQ(b64_encode("foo", 3, acOut, sizeof(acOut)), 0u);

    const char* szBad = nullptr;
    B64_RC rc = B64_RC_OK;
    char acDest[12];
    // With this flag a foreign character is an error, not something to skip. The result is 0
    // although "Zm9v" before it is a complete group, and szBad points at the offending character
    // in the input.
    EXPECT_EQ(b64_decode2("Zm9v*YmFy", 9, acDest, sizeof(acDest), B64_F_STOP_ON_BAD_CHAR, &szBad, &rc), 0u);
    EXPECT_EQ(rc, B64_RC_DATA_ERROR);
    ASSERT_NE(szBad, nullptr);
    EXPECT_EQ(*szBad, '*');
    EXPECT_STREQ(b64_getErrorString(rc), "Invalid data");
    EXPECT_EQ(b64_getErrorStringLength(B64_RC_OK), strlen("Operation was successful"));
}

TEST(Base64Test, EncoderBreaksLinesWhenAsked)
{
    const std::string sData(60, 'x'); // 80 characters encoded
    char acOut[100];
    B64_RC rc;
    const size_t n = b64_encode2(sData.data(), sData.size(), acOut, sizeof(acOut), B64_F_LINE_LEN_64, 0, &rc);
    // 80 characters plus one CR LF pair after the first 64. The last 16 characters get no line
    // break.
    ASSERT_EQ(n, 82u);
    EXPECT_EQ(std::string(acOut + 64, 2), "\r\n");
    EXPECT_EQ(Decode(std::string(acOut, n)), sData);
    // At 16 per line the 80 characters fill 5 lines exactly, with breaks only between them, so 4
    // pairs are counted and none after the last full line.
    EXPECT_EQ(b64_encode2(sData.data(), sData.size(), nullptr, 0, B64_F_LINE_LEN_USE_PARAM, 16, nullptr), 80u + 2 * 4);
}

TEST(Encrypter2Test, FixedVectorsFromOpenSsl)
{
    // These cases need no openssl program. "hello" and "a" end in the same characters because CFB
    // combines the first block with a key stream that depends only on the key and the IV, and both
    // texts have the padding value 3 in their last three bytes.
    struct SCase
    {
        const char* key;
        const char* plain;
        const char* cipher;
    } const cases[] = {
        {"0123456789abcdef", "hello", "n3Y81bxvvnY="},
        {"0123456789abcdef", "12345678", "xiFjjeZaik1J70h2IyQlJg=="},
        {"0123456789abcdef", "a", "lhBTutBvvnY="},
        {"0123456789abcdef", "h\xC3\xA9llo w\xC3\xB6rld \xE2\x9C\x93", "n9D51b8DnQJ2FEFvoGeXIA/bwJIOja7n"},
        {"0123456789abcdef", "exactly sixteen!", "kmsx2qcAxFWF3bQXEOsVyjxxkt1toBUr"},
        {"0123456789abcdef", "s3cret'pw", "hCAzy7YYmgUfxceUA9Ld/w=="},
        {"abcdefgh", "password", "YYDTtaSUAdEcEMX3JkjMqE=="}, // K as K||K for OpenSSL
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.plain);
        CEncrypter2 oCipher(c.key);
        EXPECT_EQ(oCipher.Encrypt(c.plain), c.cipher);
        EXPECT_EQ(oCipher.DeEncrypt(c.cipher), c.plain);
    }
}

TEST(Encrypter2Test, MatchesOpenSslForEveryLengthUpTo40)
{
    // Exactly 16 bytes, as OpenSslEncrypt needs.
    const std::string sKey = "Key-0123456789AB";
    // The literal is split after \x9F because the "e" that follows is a hex digit and would be
    // read as part of the escape.
    const std::string sSource = "Gr\xC3\xBC\xC3\x9F"
                                "e aus K\xC3\xB6ln \xE2\x82\xAC 'quoted' \xF0\x9F\x8C\x8D tail 0123456789";
    ASSERT_GE(sSource.size(), 40u);
    CEncrypter2 oCipher(sKey);
    // An empty text stays empty and gets no block of padding, unlike what OpenSslEncrypt would
    // produce, so the loop starts at 1.
    EXPECT_EQ(oCipher.Encrypt(""), "");
    for (size_t n = 1; n <= 40; ++n)
    {
        SCOPED_TRACE(n);
        // Cuts by bytes, so some lengths end inside a UTF-8 character; at 3 only the first half of
        // the "ü" is left. The cipher must treat the text as plain bytes.
        const std::string sText = sSource.substr(0, n);
        const std::string sExpected = OpenSslEncrypt(sKey, sText);
        ASSERT_FALSE(sExpected.empty());
        EXPECT_EQ(oCipher.Encrypt(sText), sExpected);
        EXPECT_EQ(oCipher.DeEncrypt(sExpected), sText);
    }
}

TEST(Encrypter2Test, LengthsKeysAndDecodingRules)
{
    CEncrypter2 oCipher("a key");
    // The padding is at least one byte: 7 bytes become 8 and 12 characters, while 8 become 16 and
    // 24 characters, and 16 become 24 and 32 characters.
    EXPECT_EQ(oCipher.Encrypt(std::string(7, 'x')).size(), 12u);
    EXPECT_EQ(oCipher.Encrypt(std::string(8, 'x')).size(), 24u);
    EXPECT_EQ(oCipher.Encrypt(std::string(15, 'x')).size(), 24u);
    EXPECT_EQ(oCipher.Encrypt(std::string(16, 'x')).size(), 32u);
    EXPECT_EQ(oCipher.Encrypt(std::string(23, 'x')).size(), 32u);
    EXPECT_EQ(oCipher.Encrypt("same"), oCipher.Encrypt("same"));
    EXPECT_EQ(oCipher.DeEncrypt(""), "");

    // Texts that agree in their first 8 bytes agree in their first block.
    const std::string sA = Decode(oCipher.Encrypt("12345678-first"));
    const std::string sB = Decode(oCipher.Encrypt("12345678-other text"));
    EXPECT_EQ(sA.substr(0, 8), sB.substr(0, 8));

    // Key bytes past the 56th have no effect, but the 56th itself still counts: the 80 byte key
    // matches its 56 byte start and differs from its 55 byte start.
    std::string sLong;
    for (int i = 0; i < 80; ++i)
        sLong += static_cast<char>('0' + i % 75);
    CEncrypter2 oLong(sLong);
    CEncrypter2 oCut(sLong.substr(0, 56));
    CEncrypter2 oShorter(sLong.substr(0, 55));
    EXPECT_EQ(oLong.Encrypt("text"), oCut.Encrypt("text"));
    EXPECT_NE(oLong.Encrypt("text"), oShorter.Encrypt("text"));

    std::string sBroken = oCipher.Encrypt("a longer secret text");
    // The later position goes first, so that the 4 below still counts from the start of the
    // untouched text.
    sBroken.insert(16, "\r\n");
    sBroken.insert(4, "\n");
    EXPECT_EQ(oCipher.DeEncrypt(sBroken), "a longer secret text");

    // Decrypting ends the text at the first byte of value 3, here at offset 6, so a text that
    // contains this byte comes back shortened. The literal is split because the "a" would extend
    // the escape.
    EXPECT_EQ(oCipher.DeEncrypt(oCipher.Encrypt(std::string("before\x03"
                                                            "after"))),
              "before");
}

TEST(Encrypter2Test, ForeignOrWrongKeyTextsAreDetected)
{
    CEncrypter2 oRight("right key");
    CEncrypter2 oWrong("wrong key");
    // An empty key sets up no cipher, and Encrypt then returns an empty text.
    CEncrypter2 oNone("");
    std::string sPlain;
    EXPECT_FALSE(oNone.HasCipher());
    EXPECT_EQ(oNone.Encrypt("x"), "");

    int iDetected = 0;
    const int iTexts = 64;
    for (int i = 0; i < iTexts; ++i)
    {
        const std::string sCipher = oRight.Encrypt("secret number " + std::to_string(i));
        ASSERT_TRUE(oRight.TryDeEncrypt(sCipher, sPlain));
        if (!oWrong.TryDeEncrypt(sCipher, sPlain))
        {
            ++iDetected;
            // sPlain still held the text from the right key, so this also shows that a failed
            // attempt clears it.
            EXPECT_EQ(sPlain, "");
        }
    }
    // A wrong key passes the pad check only by chance (1 in 256).
    EXPECT_GE(iDetected, iTexts - 2);

    // The last entry decodes to 16 bytes, two whole blocks, so its length alone does not give it
    // away. The others decode to 7 bytes or fewer, or to none.
    for (const char* szForeign : {"plain text", "QUJD", "QUJDREVGRw==", "====", "!!!!", "QUJDREVGR0hJSktMTU5PUA"})
    {
        SCOPED_TRACE(szForeign);
        EXPECT_FALSE(oRight.TryDeEncrypt(szForeign, sPlain));
        EXPECT_EQ(oRight.DeEncrypt(szForeign), "");
    }
}
