// The marked elements' lines give back every line they were made from,
// whatever steps the lines take, and a long page's take about a byte each.
#include "CustomIdLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Line u is u * iStep + 1, so Rising(200, 255) runs 1, 256, 511 and so on up to 50746.
std::vector<int32_t> Rising(size_t uCount, int32_t iStep)
{
    std::vector<int32_t> vLines;
    for (size_t u = 0; u < uCount; ++u)
        vLines.push_back(static_cast<int32_t>(u) * iStep + 1);
    return vLines;
}

struct SCase
{
    std::string sName;
    std::vector<int32_t> vLines;
};

TEST(CustomIdLinesTest, EveryIndexGivesTheLineItWasMadeWith)
{
    std::vector<int32_t> vJumps = Rising(300, 1);
    // The lines around here become 130, 100000, 100001, 133: a step up of 99870, then one down of
    // 99868.
    vJumps[130] = 100000;
    vJumps[131] = 100001;
    std::vector<int32_t> vFalling = Rising(200, 3);
    // Index 69 holds 208 and index 71 holds 214, so the lines fall to 2 and climb back.
    vFalling[70] = 2;
    const SCase kCases[] = {
        {"empty", {}},
        {"one", {7}},
        {"a line each, a part run at the end", Rising(1000, 1)},
        {"steps of 255 and over", Rising(200, 255)},
        {"a jump far down and back", vJumps},
        {"a line lower than the one before", vFalling},
        {"many on one line", std::vector<int32_t>(150, 42)},
    };
    for (const SCase& c : kCases)
    {
        // Adopt gets a copy, so the expected lines stay as they were whatever it does to its
        // argument.
        std::vector<int32_t> vGiven = c.vLines;
        CustomIdLines lines;
        lines.Adopt(vGiven);
        ASSERT_EQ(c.vLines.size(), lines.Size()) << c.sName;
        for (size_t u = 0; u < c.vLines.size(); ++u)
            ASSERT_EQ(c.vLines[u], lines.Line(u)) << c.sName << " at " << u;
        // One past the end answers -1; for the empty case that is Line(0).
        EXPECT_EQ(-1, lines.Line(c.vLines.size())) << c.sName;
    }
}

TEST(CustomIdLinesTest, ALongPagesLinesAreHeldInAboutAByteEach)
{
    const size_t uCount = 1400000;
    std::vector<int32_t> vLines = Rising(uCount, 1);
    CustomIdLines lines;
    lines.Adopt(vLines);
    // The bound is 1750000 bytes, where plain int32_t values would take 5600000.
    EXPECT_LT(lines.HeldBytes(), uCount * 5 / 4);
    EXPECT_EQ(static_cast<int>(uCount), lines.Line(uCount - 1));
}
} // namespace
