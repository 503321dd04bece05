#pragma once

#include <string>

// The operating system a local path was written for.
enum EOperativeSystem : int
{
    EOS_Unknown = 0,
    EOS_MacOS = 1,
    EOS_Windows = 2,
    EOS_Linux = 3,
};

// A favourite folder on the local disk (a TLocalFavorites row).
class LocalFavorite
{
public:
    // Written for the system the program runs on.
    LocalFavorite();

    // The row id is left as it is.
    void Set(const std::string& sNickName, const std::string& sUrl, EOperativeSystem eSystem);

    std::string NickName;
    std::string Url;
    EOperativeSystem SO;
    int IDLocalFavorite;
};
