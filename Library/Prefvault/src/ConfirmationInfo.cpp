/*
 * Set replaces target and type but leaves the key, initially -1, alone.
 */
#include "ConfirmationInfo.h"

ConfirmationInfo::ConfirmationInfo() : eType(static_cast<ConfirmType>(0)), iIDConfirmation(-1) {}

void ConfirmationInfo::Set(const std::string& sTargetText, ConfirmType eConfirmType)
{
    sTarget = sTargetText;
    eType = eConfirmType;
}
