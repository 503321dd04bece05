#pragma once

#include <string>

// libcurl, loaded the first time a transfer calls it rather than with the
// program: it and the libraries it brings (TLS, Kerberos, LDAP, SSH) cost a
// good share of every start and of the memory of a program that may never
// transfer anything. The functions of curl.h that the program calls are
// defined beside this class and forward to the loaded library.
class CurlLibrary
{
public:
    // The library's function of that name; null when the library or the
    // function is missing, and Error() says why.
    static void* Function(const char* pszName);
    static const std::string& Error();
};
