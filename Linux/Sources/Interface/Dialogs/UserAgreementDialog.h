#pragma once

class wxWindow;

// The end-user agreement, accepted once.
class UserAgreementDialog
{
public:
    virtual ~UserAgreementDialog() = default;

    // The window itself; null until the class is built.
    virtual wxWindow* window();
};
