/*
 * Builds the script that gives a preview page its nativeApp object, and turns the messages that
 * script posts into checked calls. The token from NewToken has to go into both UserScript and
 * Read, since Read refuses a message that carries a different one. The kMethods table serves both
 * directions: its names become the functions of the page's object, and its argument kinds decide
 * how Read fills an SBridgeCall. A method added to the table therefore also needs an argument kind
 * that ReadArgs knows.
 */
#include "PageBridge.h"

#include "SpecialProtocol.h"

#include <json/reader.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>

namespace
{
enum EArgs
{
    EA_None,          // no argument
    EA_TagIndexIds,   // tag, index, custom id, element id
    EA_JsonFocus,     // text, number
    EA_TagIndex,      // tag, index
};

struct SMethod
{
    const char* pName;
    EArgs eArgs;
};

const SMethod kMethods[] = {
    {"elementClickedWithTag_index_customId_elementId_", EA_TagIndexIds},
    {"elementDblClickedWithTag_index_customId_elementId_", EA_TagIndexIds},
    {"forceOutOfWYSIWYGMode", EA_None},
    {"deleteCurrentTag", EA_None},
    {"elementClickedSelectors_focus_", EA_JsonFocus},
    {"elementHighlight_index_", EA_TagIndex},
    {"didChange", EA_None},
};

bool ReadInt(const Json::Value& value, int& iOut)
{
    if (!value.isNumeric())
        return false;
    // The range is tested on the double because casting NaN or an out-of-range value to int is
    // undefined. A fraction is cut toward zero, so 2.7 is read as 2.
    const double d = value.asDouble();
    if (!std::isfinite(d) || d < -2147483648.0 || d > 2147483647.0)
        return false;
    iOut = static_cast<int>(d);
    return true;
}

// An id the page gives as a number is read as its text.
bool ReadText(const Json::Value& value, std::string& sOut)
{
    if (value.isString())
    {
        sOut = value.asString();
        return true;
    }
    return false;
}

// The argument count has to match exactly. Reading stops at the first argument of the wrong type,
// which can leave call partly filled.
bool ReadArgs(EArgs eArgs, const Json::Value& args, SBridgeCall& call)
{
    switch (eArgs)
    {
    case EA_None:
        return args.empty();
    case EA_TagIndexIds:
        return args.size() == 4 && ReadText(args[0], call.sTag) && ReadInt(args[1], call.iIndex) &&
               ReadText(args[2], call.sCustomId) && ReadText(args[3], call.sElementId);
    case EA_JsonFocus:
        return args.size() == 2 && ReadText(args[0], call.sJson) && ReadInt(args[1], call.iFocus);
    case EA_TagIndex:
        return args.size() == 2 && ReadText(args[0], call.sTag) && ReadInt(args[1], call.iIndex);
    }
    return false;
}

// Collects the differences of all bytes instead of stopping at the first, so the time taken does
// not tell how much of the token matched. An empty token matches nothing, not even another empty
// one.
bool SameToken(const std::string& sA, const std::string& sB)
{
    if (sA.size() != sB.size() || sA.empty())
        return false;
    unsigned char cDiff = 0;
    for (std::size_t i = 0; i < sA.size(); ++i)
        cDiff |= static_cast<unsigned char>(sA[i] ^ sB[i]);
    return cDiff == 0;
}
} // namespace

const std::string& PageBridge::Channel()
{
    static const std::string s = "lwbridge";
    return s;
}

std::string PageBridge::NewToken()
{
    unsigned char bytes[16] = {};
    std::ifstream random("/dev/urandom", std::ios::binary);
    if (!random.read(reinterpret_cast<char*>(bytes), sizeof bytes))
    {
        // Reached when the device cannot be opened or gives fewer than 16 bytes; every byte is
        // then drawn anew.
        std::random_device device;
        for (unsigned char& c : bytes)
            c = static_cast<unsigned char>(device());
    }
    std::string sToken;
    for (unsigned char c : bytes)
    {
        // Two digits and the terminating null. The padding keeps the length fixed: a byte of 10
        // becomes "0a", and 16 bytes give 32 characters.
        char buf[3];
        std::snprintf(buf, sizeof buf, "%02x", c);
        sToken += buf;
    }
    return sToken;
}

std::string PageBridge::UserScript(const std::string& sToken)
{
    std::string sNames;
    // didChange stays out of the object because the script's own input listener sends it; it is in
    // the table so that Read admits it.
    for (const SMethod& method : kMethods)
        if (std::string(method.pName) != "didChange")
            sNames += std::string(sNames.empty() ? "" : ",") + "'" + method.pName + "'";
    // The script does nothing in a subframe or under another scheme. The token is a local of the
    // enclosing function, not a property of nativeApp. The object is frozen and its window
    // property fixed, so the page cannot swap its functions. The input listener runs in the
    // capture phase and so hears the event before handlers on the elements can stop it.
    return "(function () {\n"
           "  if (window.top !== window || location.protocol !== '" + SpecialProtocol::Scheme() + ":') return;\n"
           "  var handlers = window.webkit && window.webkit.messageHandlers;\n"
           "  var handler = handlers && handlers." + Channel() + ";\n"
           "  if (!handler) return;\n"
           "  var post = handler.postMessage.bind(handler);\n"
           "  var slice = Array.prototype.slice;\n"
           "  var token = '" + sToken + "';\n"
           "  function send(method, args) {\n"
           "    post({channel: '" + Channel() + "', token: token, method: method, args: slice.call(args)});\n"
           "  }\n"
           "  var app = {};\n"
           "  [" + sNames + "].forEach(function (name) {\n"
           "    app[name] = function () { send(name, arguments); };\n"
           "  });\n"
           "  Object.freeze(app);\n"
           "  Object.defineProperty(window, 'nativeApp', {value: app, writable: false, configurable: false});\n"
           "  document.addEventListener('input', function () { send('didChange', []); }, true);\n"
           "})();\n";
}

bool PageBridge::Read(const std::string& sMessageJson, const std::string& sToken, SBridgeCall& call)
{
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> pReader(builder.newCharReader());
    Json::Value root;
    std::string sErrors;
    if (sMessageJson.empty() ||
        !pReader->parse(sMessageJson.data(), sMessageJson.data() + sMessageJson.size(), &root, &sErrors) ||
        !root.isObject())
        return false;
    // Indexing a non-const value adds a missing member as null, which the type tests below then
    // refuse.
    const Json::Value& channel = root["channel"];
    const Json::Value& token = root["token"];
    const Json::Value& method = root["method"];
    const Json::Value& args = root["args"];
    if (!channel.isString() || channel.asString() != Channel() || !token.isString() ||
        !SameToken(token.asString(), sToken) || !method.isString() || !args.isArray())
        return false;
    const std::string sMethod = method.asString();
    for (const SMethod& known : kMethods)
    {
        if (sMethod != known.pName)
            continue;
        // Filled apart from call, so that a message with bad arguments leaves the caller's value
        // untouched.
        SBridgeCall read;
        read.sMethod = sMethod;
        if (!ReadArgs(known.eArgs, args, read))
            return false;
        call = read;
        return true;
    }
    return false;
}
