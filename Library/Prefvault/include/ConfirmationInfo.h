#pragma once

#include <string>

// The kind of a confirmation. No values are defined here: the record keeps
// whatever number its caller gives.
enum ConfirmType : int
{
};

// One confirmation setting (a TConfirmations row).
class ConfirmationInfo
{
public:
    ConfirmationInfo();

    // The key is left as it is.
    void Set(const std::string& sTargetText, ConfirmType eConfirmType);

    std::string sTarget;
    ConfirmType eType;
    int iIDConfirmation;
};
