#pragma once

#include <string>

// One call of a preview page on the host, read from a bridge message.
struct SBridgeCall
{
    std::string sMethod;
    std::string sTag;
    int iIndex = -1;
    std::string sCustomId;
    std::string sElementId;
    std::string sJson;
    int iFocus = 0;
};

// The page bridge: the script that gives the preview's own pages their
// "nativeApp" object, and the check of the messages it posts. Only the top
// frame of a preview page gets the object; its methods post to the view's
// message handler with a token the page never sees.
class PageBridge
{
public:
    static const std::string& Channel();
    // 128 random bits as hex.
    static std::string NewToken();
    static std::string UserScript(const std::string& sToken);
    // True for a well-formed call of one of the admitted methods with the
    // view's token and the method's argument types; anything else is false.
    static bool Read(const std::string& sMessageJson, const std::string& sToken, SBridgeCall& call);
};
