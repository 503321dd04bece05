#include "ScintillaQB.h"

// Bodies until the completion list is built: each does nothing.
void ScintillaQB::showAutoComp(int, const std::string&) {}
void ScintillaQB::moveSelection(int) {}
void ScintillaQB::selectAutoComp() {}
void ScintillaQB::selectMultipleAutoComp() {}
