#pragma once

#include <string>

// Markup helpers shared by the page server, the page scanner and the
// cleaning of elements edited in the page.
class PageMarkup
{
public:
    // The page without any autofocus attribute, so that loading it never
    // takes the keyboard focus. Only start tags lose it: comments, script
    // and style contents, attribute values and text keep the word.
    static std::string RemoveAutofocus(std::string sHtml);

    // The start of the delete button the page script adds to an edited element.
    static const std::string& DeleteButtonStart();
    // What ends the delete button.
    static const std::string& DeleteButtonEnd();
    // The edit bar the page script adds after the delete button, exactly as
    // the web engine serialises it.
    static const std::string& EditBar();
};
