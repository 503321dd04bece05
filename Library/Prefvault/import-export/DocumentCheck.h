#pragma once

#include <cstddef>
#include <string>

namespace Json
{
class Value;
}

// Checks a whole document before an import touches the settings file, so a
// file that would be misread or make the JSON library throw is rejected as
// a whole. The error names the element and the member.
class DocumentCheck
{
public:
    static bool CheckServers(const Json::Value& rRoot, std::string& rsError);
    static bool CheckColors(const Json::Value& rRoot, std::string& rsError);

    // No name, address, path or other text of a real setting comes near
    // this; a longer one would only cost the windows that show it.
    static constexpr size_t kMaxTextBytes = 4096;

    // A JSON integer (not 1.0, not true) that fits 32 bits signed.
    static bool IsInt32(const Json::Value& rValue);

private:
    enum EKind
    {
        EK_String,
        EK_Int,
        EK_NonNegativeInt,
    };
    struct SMember
    {
        const char* szName;
        EKind eKind;
        bool bRequired;
    };

    static bool CheckArray(const Json::Value& rRoot, const char* szArray, const SMember* pMembers, size_t iCount,
                           std::string& rsError);
    static bool CheckMember(const Json::Value& rValue, const SMember& rMember, std::string& rsError);
};
