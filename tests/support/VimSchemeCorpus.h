#pragma once

#include <glob.h>

#include <string>
#include <vector>

// The colour schemes of Debian's vim-runtime package, in the system's Vim
// runtime folder; empty when the package is missing.
inline std::vector<std::string> StockVimSchemes()
{
    std::vector<std::string> paths;
    glob_t found;
    if (glob("/usr/share/vim/vim*/colors/*.vim", 0, nullptr, &found) == 0)
        paths.assign(found.gl_pathv, found.gl_pathv + found.gl_pathc);
    globfree(&found);
    return paths;
}
