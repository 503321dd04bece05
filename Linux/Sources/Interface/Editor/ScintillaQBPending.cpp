#include "ScintillaQB.h"

// Bodies until the completion list and tooltips are built: each does nothing.
void ScintillaQB::showAutoComp(int, const std::string&) {}
void ScintillaQB::showToopTip(const std::string&) {}
void ScintillaQB::showToolTip(const SToolTipInfo&) {}
void ScintillaQB::moveSelection(int) {}
void ScintillaQB::selectAutoComp() {}
void ScintillaQB::selectMultipleAutoComp() {}
