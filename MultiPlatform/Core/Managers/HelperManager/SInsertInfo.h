#pragma once

#include <string>

// The records of the insert-helper dialogs; the texts are UTF-8.

// Identifier 1: a link. The target is a ready-made attribute with its
// leading blank, or empty.
struct SInsertLinkInfo
{
    std::string sLinkText;
    std::string sUrlToLink;
    std::string sTarget;
    std::string sTitle;
    bool bShowStatusBarMsg = false;
    std::string sStatusBarMsg;
};

// Identifier 2: a named anchor.
struct SInsertTargetInfo
{
    std::string sTargetName;
};

// Identifier 3: an e-mail link.
struct SInsertEmailInfo
{
    std::string sLinkText;
    std::string sEmailToLink;
    std::string sSubject;
    bool bShowStatusBarMsg = false;
    std::string sStatusBarMsg;
};
