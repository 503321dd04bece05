/*
 * Holds a nickname with its favourite ids, which start at -1; Set leaves IDHybridFavorite
 * unchanged.
 */
#include "HybridFavorite.h"

HybridFavorite::HybridFavorite() : IDLocalFavorite(-1), IDRemoteFavorite(-1), IDHybridFavorite(-1) {}

void HybridFavorite::Set(const std::string& sNickName, int iIDLocalFavorite, int iIDRemoteFavorite)
{
    NickName = sNickName;
    IDLocalFavorite = iIDLocalFavorite;
    IDRemoteFavorite = iIDRemoteFavorite;
}
