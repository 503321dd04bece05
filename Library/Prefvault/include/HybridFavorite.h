#pragma once

#include <string>

// A named pair of one local and one remote favourite (a THybridFavorites row).
class HybridFavorite
{
public:
    HybridFavorite();

    // The row id is left as it is.
    void Set(const std::string& sNickName, int iIDLocalFavorite, int iIDRemoteFavorite);

    std::string NickName;
    int IDLocalFavorite;
    int IDRemoteFavorite;
    int IDHybridFavorite;
};
