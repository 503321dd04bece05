#pragma once

#include <vector>

class wxWindow;

// Controls laid over a picture in one row that ends at a right edge: each as
// large as its content and the theme ask, left to right in the order given,
// centred on one line, so that no label is cut whatever the theme's padding.
void PlaceRowFromRight(const std::vector<wxWindow*>& vControls, int iRight, int iCentreY, int iGap);
