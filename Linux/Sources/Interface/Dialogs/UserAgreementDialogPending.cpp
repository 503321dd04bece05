#include "UserAgreementDialog.h"

// Bodies until the class is built: each does nothing.

wxWindow* UserAgreementDialog::window() { return nullptr; }
