/*
 * Checks that TextBuffer copies long texts whole and hands out room made beforehand as its rules
 * say. Prepare makes rooms, Assign and Reserve use them up, and Forget drops those left. The rooms
 * are shared by the whole process, so each test starts with Forget. Whether a prepared room was
 * used shows only in the capacity of the string.
 */
#include "Text/TextBuffer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr size_t kMegabyte = size_t(1) << 20;

// Sets a letter at every 4093rd byte and leaves the rest NUL: byte 0 is 'a', byte 4093 is 'l'
// (4093 % 26 is 11). The NULs catch a copy that stops at a terminator.
std::string Pattern(size_t uBytes)
{
    std::string sText(uBytes, '\0');
    for (size_t i = 0; i < uBytes; i += 4093)
        sText[i] = static_cast<char>('a' + i % 26);
    return sText;
}
} // namespace

TEST(TextBufferTest, ACopyHoldsEveryByteWhateverRoomItGets)
{
    struct SCase
    {
        const char* name;
        size_t uBytes;
        size_t uPrepared;
    } const cases[] = {
        {"short, no room made", 1000, 0},
        {"long, no room made", 20 * kMegabyte, 0},
        {"long, in a room made beforehand", 20 * kMegabyte, 24 * kMegabyte},
        {"long, the room made is too small", 20 * kMegabyte, 10 * kMegabyte},
    };
    for (const SCase& c : cases)
    {
        TextBuffer::Forget();
        TextBuffer::Prepare(c.uPrepared, 1);
        const std::string sSource = Pattern(c.uBytes);
        std::string sCopy;
        TextBuffer::Assign(sCopy, sSource);
        EXPECT_EQ(sCopy, sSource) << c.name;
    }
    TextBuffer::Forget();
}

TEST(TextBufferTest, ARoomMadeBeforehandGoesToOneTextOnly)
{
    TextBuffer::Forget();
    TextBuffer::Prepare(40 * kMegabyte, 1);
    const std::string sSource = Pattern(12 * kMegabyte);
    std::string sFirst;
    std::string sSecond;
    TextBuffer::Assign(sFirst, sSource);
    TextBuffer::Assign(sSecond, sSource);
    // The text needs only 12 MB, so a capacity of 40 MB shows that the first string took the
    // prepared room. The second finds none left.
    EXPECT_GE(sFirst.capacity(), 40 * kMegabyte);
    EXPECT_LT(sSecond.capacity(), 40 * kMegabyte);
    EXPECT_EQ(sFirst, sSource);
    EXPECT_EQ(sSecond, sSource);
}

TEST(TextBufferTest, RoomIsMadeOnlyForLongTextsAndDroppedWhenForgotten)
{
    TextBuffer::Forget();
    TextBuffer::Prepare(kMegabyte, 2);
    std::string sShort;
    TextBuffer::Reserve(sShort, 10 * kMegabyte);
    // Rooms of 1 MB must not serve or swell a request for 10 MB.
    EXPECT_LT(sShort.capacity(), 11 * kMegabyte);

    TextBuffer::Prepare(40 * kMegabyte, 1);
    TextBuffer::Forget();
    std::string sLong;
    TextBuffer::Reserve(sLong, 10 * kMegabyte);
    EXPECT_LT(sLong.capacity(), 40 * kMegabyte);
}

TEST(TextBufferTest, ATextThatHasContentKeepsItWhenGivenMoreRoom)
{
    TextBuffer::Forget();
    TextBuffer::Prepare(40 * kMegabyte, 1);
    std::string sText = "kept";
    TextBuffer::Reserve(sText, 12 * kMegabyte);
    // Taking over a prepared room replaces the string's storage, so the old content has to move
    // along.
    EXPECT_EQ(sText, "kept");
    EXPECT_GE(sText.capacity(), 12 * kMegabyte);
    TextBuffer::Forget();
}
