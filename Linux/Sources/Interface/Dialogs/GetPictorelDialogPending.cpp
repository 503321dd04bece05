#include "GetPictorelDialog.h"

// Bodies until the class is built: each does nothing.

void GetPictorelDialog::showWindow() {}
