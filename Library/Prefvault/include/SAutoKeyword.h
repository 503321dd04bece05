#pragma once

// One auto-completion key (a tag name) of a language.
struct SAutoKeyword
{
    int IDAutoKey = 0;
    bool SelfClosed = false;
};
