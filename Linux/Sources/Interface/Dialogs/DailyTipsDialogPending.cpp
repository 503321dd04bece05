#include "DailyTipsDialog.h"

// Bodies until the class is built: each does nothing.

void DailyTipsDialog::showWindow() {}
void DailyTipsDialog::setCheckedStatus(int) {}
