#pragma once

#include <vector>

class POutlineView;

// The selection of an outline view as the serials of the selected rows'
// nodes: a serial outlives its node without ever naming another one, so a
// selection can be put back after rows have come and gone.

// The selected rows in row order; empty when nothing is selected.
std::vector<unsigned long long> selectedItems(const POutlineView& tree);
// Selects exactly the rows of the given nodes that are shown now, replacing
// the selection; a node without a row is skipped.
void setSelectedItems(POutlineView& tree, const std::vector<unsigned long long>& items);
