#pragma once

class wxFrame;

// The close box of the plug-ins' windows only hides them; a close that
// cannot be refused goes on.
void HideOnClose(wxFrame& frame);
