#include "FuzzInput.h"
#include "PageBridge.h"

#include <string>

// Input: the view's token up to a NUL, then a message a page posted to the
// bridge. A message is taken only with the view's own token and as one of
// the admitted calls, and reading it again gives the same call.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const std::string sToken = input.TakeField();
    const std::string sMessage = input.TakeRest();
    SBridgeCall call;
    if (!PageBridge::Read(sMessage, sToken, call))
        return 0;
    LW_FUZZ_CHECK(!sToken.empty());
    static const char* const kAdmitted[] = {
        "elementClickedWithTag_index_customId_elementId_", "elementDblClickedWithTag_index_customId_elementId_",
        "forceOutOfWYSIWYGMode", "deleteCurrentTag", "elementClickedSelectors_focus_", "elementHighlight_index_",
        "didChange"};
    bool bAdmitted = false;
    for (const char* pszName : kAdmitted)
        bAdmitted = bAdmitted || call.sMethod == pszName;
    LW_FUZZ_CHECK(bAdmitted);

    SBridgeCall again;
    LW_FUZZ_CHECK(PageBridge::Read(sMessage, sToken, again));
    LW_FUZZ_CHECK(again.sMethod == call.sMethod && again.sTag == call.sTag && again.iIndex == call.iIndex &&
                  again.sCustomId == call.sCustomId && again.sElementId == call.sElementId &&
                  again.sJson == call.sJson && again.iFocus == call.iFocus);
    // Another token, of the same length or one character shorter, is refused.
    std::string sOther = sToken;
    sOther.back() = static_cast<char>(sOther.back() ^ 1);
    LW_FUZZ_CHECK(!PageBridge::Read(sMessage, sOther, again));
    LW_FUZZ_CHECK(!PageBridge::Read(sMessage, sToken.substr(0, sToken.size() - 1), again));
    return 0;
}
