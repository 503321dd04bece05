#pragma once

#include "HelperDialog.h"

class wxTextCtrl;

// Builds a named anchor from its name.
class InsertTargetDialog : public HelperDialog
{
public:
    InsertTargetDialog();

    void clearDialog() override;
    void okClick() override;

    wxTextCtrl* targetNameField() const { return m_pTargetName; }

private:
    wxTextCtrl* m_pTargetName;
};
