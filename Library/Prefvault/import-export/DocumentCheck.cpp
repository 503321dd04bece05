/*
 * Tests a parsed JSON document against fixed tables of member names, kinds and required flags, and
 * stops at the first mismatch. CheckServers and CheckColors make sure the root is an object, then
 * hand each table to CheckArray, which walks the elements and passes the members it finds to
 * CheckMember. Nothing is converted or stored; the outcome is the return value plus a message,
 * which is set only on failure. Members that no table lists pass unchecked, so a member that the
 * import starts to read needs a table entry too.
 */
#include "DocumentCheck.h"

#include "TextFile/TextFile.h"

#include <json/json.h>

#include <climits>
#include <cstring>

namespace
{
const char* KindText(bool bString)
{
    return bString ? "string expected" : "integer expected";
}
} // namespace

// Goes by the stored type because the library's own isInt() also accepts a real such as 1.0. Each
// type is compared in its own signedness: asInt64() would fail on an unsigned value above the
// 64-bit signed range. For example, 3000000000 is an integer but exceeds 2147483647, so it is
// refused.
bool DocumentCheck::IsInt32(const Json::Value& rValue)
{
    if (rValue.type() == Json::intValue)
        return rValue.asInt64() >= INT_MIN && rValue.asInt64() <= INT_MAX;
    if (rValue.type() == Json::uintValue)
        return rValue.asUInt64() <= static_cast<Json::UInt64>(INT_MAX);
    return false;
}

// Leaves only the reason in rsError; CheckArray puts the element and member name in front. A JSON
// null is neither a string nor an integer, so a member present as null fails even when it is
// optional.
bool DocumentCheck::CheckMember(const Json::Value& rValue, const SMember& rMember, std::string& rsError)
{
    if (rMember.eKind == EK_String)
    {
        if (!rValue.isString())
        {
            rsError = KindText(true);
            return false;
        }
        // The store takes texts as C strings: a NUL would cut the value short.
        const char* szBegin = nullptr;
        const char* szEnd = nullptr;
        // Yields the bounds of the text rather than a C string, so its length counts bytes beyond
        // an embedded NUL.
        rValue.getString(&szBegin, &szEnd);
        const size_t iLength = szBegin != nullptr ? static_cast<size_t>(szEnd - szBegin) : 0;
        if (iLength > kMaxTextBytes)
            rsError = "text longer than " + std::to_string(kMaxTextBytes) + " bytes";
        else if (iLength > 0 && memchr(szBegin, '\0', iLength) != nullptr)
            rsError = "text holding a NUL character";
        else if (iLength > 0 && !TextFile::IsValidUtf8(szBegin, iLength))
            rsError = "text that is not valid UTF-8";
        else
            return true;
        return false;
    }
    const bool bIntegral = rValue.type() == Json::intValue || rValue.type() == Json::uintValue;
    if (!bIntegral)
    {
        rsError = KindText(false);
        return false;
    }
    if (!IsInt32(rValue))
    {
        rsError = "integer out of range (32 bits signed)";
        return false;
    }
    // asInt() is usable here only because IsInt32 has already confirmed the range.
    if (rMember.eKind == EK_NonNegativeInt && rValue.asInt() < 0)
    {
        rsError = "must not be negative";
        return false;
    }
    return true;
}

bool DocumentCheck::CheckArray(const Json::Value& rRoot, const char* szArray, const SMember* pMembers, size_t iCount,
                               std::string& rsError)
{
    // Reading a missing name from a const value gives a null value and adds nothing, but the root
    // must be an object, which the callers test first.
    const Json::Value& rArray = rRoot[szArray];
    if (!rArray.isArray())
        return true; // counts as none
    for (Json::ArrayIndex i = 0; i < rArray.size(); ++i)
    {
        const std::string sElement = std::string(szArray) + "[" + std::to_string(i) + "]";
        const Json::Value& rElement = rArray[i];
        // Must come before the member lookup, since find() works on objects only.
        if (!rElement.isObject())
        {
            rsError = sElement + ": object expected";
            return false;
        }
        for (size_t m = 0; m < iCount; ++m)
        {
            const SMember& rMember = pMembers[m];
            const Json::Value* pValue = rElement.find(rMember.szName, rMember.szName + strlen(rMember.szName));
            std::string sWhy;
            if (pValue == nullptr)
            {
                if (!rMember.bRequired)
                    continue;
                sWhy = std::string("missing, ") + KindText(rMember.eKind == EK_String);
            }
            else if (CheckMember(*pValue, rMember, sWhy))
            {
                continue;
            }
            // Gives messages such as "servers[2].port: integer expected" or "proxies[0].name:
            // missing, string expected"; element numbers start at 0.
            rsError = sElement + "." + rMember.szName + ": " + sWhy;
            return false;
        }
    }
    return true;
}

bool DocumentCheck::CheckServers(const Json::Value& rRoot, std::string& rsError)
{
    static const SMember aProxy[] = {
        {"name", EK_String, true},     {"proxy", EK_String, false}, {"user", EK_String, false},
        {"passwrd", EK_String, false}, {"port", EK_Int, false},     {"id", EK_Int, false},
    };
    static const SMember aServer[] = {
        {"name", EK_String, true},       {"url", EK_String, false},     {"user", EK_String, false},
        {"passwrd", EK_String, false},   {"proto", EK_Int, false},      {"localdir", EK_String, false},
        {"remotedir", EK_String, false}, {"port", EK_Int, false},       {"connections", EK_Int, false},
        {"comment", EK_String, false},   {"usepassive", EK_Int, false}, {"moddateup", EK_Int, false},
        {"moddatedown", EK_Int, false},  {"proxy", EK_String, false},
    };
    if (!rRoot.isObject())
    {
        rsError = "the document is not a JSON object";
        return false;
    }
    // Proxies are checked first, so a document with errors in both arrays reports the one in
    // "proxies".
    return CheckArray(rRoot, "proxies", aProxy, std::size(aProxy), rsError) &&
           CheckArray(rRoot, "servers", aServer, std::size(aServer), rsError);
}

bool DocumentCheck::CheckColors(const Json::Value& rRoot, std::string& rsError)
{
    static const SMember aType[] = {
        {"index", EK_Int, true},
        {"name", EK_String, false},
        {"foreground", EK_Int, false},
        {"background", EK_Int, false},
        {"fontname", EK_String, false},
        {"fontsize", EK_Int, false},
        {"fontstyle", EK_NonNegativeInt, false},
        {"case", EK_Int, false},
        {"languageid", EK_Int, false},
    };
    static const SMember aExtra[] = {
        {"langid", EK_Int, true},      {"settingname", EK_String, true},        {"displayname", EK_String, false},
        {"foreground", EK_Int, false}, {"background", EK_Int, false},           {"fontname", EK_String, false},
        {"fontsize", EK_Int, false},   {"fontstyle", EK_NonNegativeInt, false},
    };
    if (!rRoot.isObject())
    {
        rsError = "the document is not a JSON object";
        return false;
    }
    return CheckArray(rRoot, "types", aType, std::size(aType), rsError) &&
           CheckArray(rRoot, "extras", aExtra, std::size(aExtra), rsError);
}
