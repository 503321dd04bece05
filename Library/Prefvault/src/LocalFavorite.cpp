/*
 * Holds one favorite; a new one has id -1, which Set leaves unchanged.
 */
#include "LocalFavorite.h"

LocalFavorite::LocalFavorite() : SO(EOS_Linux), IDLocalFavorite(-1) {}

void LocalFavorite::Set(const std::string& sNickName, const std::string& sUrl, EOperativeSystem eSystem)
{
    NickName = sNickName;
    Url = sUrl;
    SO = eSystem;
}
