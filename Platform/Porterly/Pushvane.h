#pragma once

#include <map>
#include <string>

class VantryEngine;

// One account site of the hosted publishing service.
struct SAccountData
{
    std::string sSlug;
    std::string sName;
    std::string sOwner;
    std::string sSiteUrl;
};

// The hosted publishing service's client: there are no accounts here.
class Pushvane
{
public:
    static void SlugsMapGet(VantryEngine* pEngine, std::map<int, SAccountData>& mSlugs);
};
