#include "ScintillaQB.h"

void ScintillaQB::showAutoComp(int, const std::string&) {}
void ScintillaQB::hideAutoComp() {}
void ScintillaQB::showToopTip(const std::string&) {}
void ScintillaQB::showToolTip(const SToolTipInfo&) {}
