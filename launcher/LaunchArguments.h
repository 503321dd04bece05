#pragma once

#include <string>
#include <vector>

// The launcher's argument handling as pure functions.
class LaunchArguments
{
public:
    // Index of the first argument that begins with "-" (argv[0] included),
    // or -1 when there is none.
    static int FindOption(const std::vector<std::string>& vArgs);
    // A relative path is taken below the folder; an absolute one as it is.
    static std::string MakeAbsolute(const std::string& sPath, const std::string& sFolder);
    // Lexical: drops empty and "." components, resolves ".." and drops a
    // trailing "/". Symbolic links are not looked at; bytes pass unchanged.
    static std::string Standardise(const std::string& sPath);
};
