#include "BackgroundView.h"

// Bodies until the class is built: each does nothing.

void BackgroundView::setDefaultImage() {}
void BackgroundView::setDelegate(EditorController*) {}
void BackgroundView::setImage(const wxBitmap&) {}
