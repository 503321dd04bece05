#pragma once

class wxTopLevelWindow;

// Destroys the window of an object that is going away. The toolkit deletes a
// top-level window only at its next idle time, and until then the window's
// handlers, bound to the freed object, would still answer its events: from
// now on they answer none.
void DestroyWithOwner(wxTopLevelWindow* pWindow);
