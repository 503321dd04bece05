#pragma once

#include <wx/choice.h>

// A pop-up button. The toolkit places and scrolls long menus itself, so
// there is no menu area to confine; the class stays for its users.
class PPopUpButton : public wxChoice
{
public:
    using wxChoice::wxChoice;
};
