#pragma once

#include "SqlFile.h"

#include <string>
#include <vector>

// The colours pane's rows of a language in a seed database: its style types
// by TypeIndex, then "General", then its extra colours by SettName.
std::vector<std::string> PaneRows(SqlFile& seed, int idLang);
