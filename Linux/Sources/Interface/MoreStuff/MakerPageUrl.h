#pragma once

#include <string>

// The address of a page of the maker's web site; the path begins with "/".
std::string MakerPageUrl(const std::string& path);
