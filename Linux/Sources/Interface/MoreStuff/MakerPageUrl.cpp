/*
 * Drops the site's trailing slashes so that the path's own slash joins them.
 */
#include "MakerPageUrl.h"

#ifndef LW_MAKER_SITE
#error "LW_MAKER_SITE names the maker's web site"
#endif

std::string MakerPageUrl(const std::string& path)
{
    std::string site = LW_MAKER_SITE;
    while (!site.empty() && site.back() == '/')
        site.pop_back();
    return site + path;
}
